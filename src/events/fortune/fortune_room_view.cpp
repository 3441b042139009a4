/*
 * Opens the room, sells entries to it and brings the player back after a run. ShowRoom is the hub:
 * it starts the free run at once when that is open, and otherwise shows the paid entry with its
 * countdown. EndRun and the end of the countdown both lead back to it. The views keep little
 * themselves and share the manager's record and its isGameStarted flag.
 */
#include "events/fortune/fortune_room_view.h"

#include "core/wallet/reward_data.h"
#include "engine/ui/button.h"
#include "events/countdown.h"
#include "events/counters.h"
#include "inventory/home_chrome.h"
#include "screens/common/open_view.h"
#include "screens/common/toast_massage_view.h"
#include "screens/home/home_view.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::FortuneRoom {

using namespace Dadova::Analytics;

void FreeFortuneRoomView::OnFreeEntryButtonClick() {
    PlayClick();
    // The dataset turns at entry, not at the first pick, so leaving before a pick and coming back
    // brings the next one.
    Room().SetDataSet();
    Room().SaveLocalData();
    _gamePlayView->SetGamePlayView();
    Hide();
}

void PremiumFortuneRoomView::SetPremiumRoom() {
    _reEnterCostText->SetNumber(Room().GetCostToRetry());
    DisplayButton(Room().GetLocalData().isPremiumOn);
}

void PremiumFortuneRoomView::DisplayButton(bool isPaidFor) {
    _entryButton->GetNode().SetActive(isPaidFor);
    _reEnterButton->GetNode().SetActive(!isPaidFor);
    _timerGO->SetActive(!isPaidFor);
}

void PremiumFortuneRoomView::Show() {
    Counters::ShowGemsAbove();
    GetNode().SetActive(true);
    StartTimer();
}

void PremiumFortuneRoomView::StartTimer() {
    // Showing the view again must not leave two countdowns running.
    StopTask(_timerCO);
    _timerCO = StartTask(CountDown());
}

Task PremiumFortuneRoomView::CountDown() {
    while (!Room().IsFortuneRoomAvailable()) {
        ShowCountdown(*_timerText, Room().GetTimeToFreeEntry(), GetClockText);
        co_await RealSeconds(kCountdownTick);
    }
    // The ladder is reset before ShowRoom, so the next paid entry costs the first price again.
    Room().ResetPaidEntries();
    InScene<FortuneRoomView>().ShowRoom();
    InScene<Dadova::HomeView>().SetFortuneRoomNotificationIcon();
}

void PremiumFortuneRoomView::OnEnterButtonClick() {
    PlayClick();
    // The dataset was already turned when the entry was paid for.
    _fortuneRoomGamePlay->SetGamePlayView();
    Hide();
}

void PremiumFortuneRoomView::OnReEnterButtonClick() {
    PlayClick();
    FortuneRoomManager& room = Room();
    FortuneRoomLocalData& record = room.GetLocalData();
    // The cost list is also the limit: with four prices, a fifth paid entry is refused.
    if (record.costToRetryIndex >= std::ssize(room.GetCostToRetrySO().costDataList))
        return InScene<Dadova::ToastMassageView>().ShowView("Maximum Limit Reached");
    // Read before the index moves on, so the gems spent and the analytics agree on one price.
    const int price = room.GetCostToRetry();
    if (!TrySpendGems(price))
        return;

    record.isPremiumOn = true;
    ++record.costToRetryIndex;
    room.SetDataSet();
    // Saved before the run is shown, so that closing the game before the first pick keeps the paid
    // entry.
    room.SaveLocalData();
    InLoading<AnalyticsManager>().NodeBaseSinkResourceEvent(Dadova::kGem, price, ResourceLocation::HotPlate,
                                                            "Enetry Fee");
    InLoading<GamePlayAnalyticsHandler>().GemSpend(GemSpendLocation::HotPlateEnteryFee, price);
    _fortuneRoomGamePlay->SetGamePlayView();
    Hide();
}

void FortuneRoomView::Init() {
    if (std::exchange(_isPrepared, true))
        return;
    // A run does not outlive its scene, although the manager does.
    Room().isGameStarted = false;
    gamePlayView->Init();
}

void FortuneRoomView::ShowRoom() {
    // Has to precede the check below, since the first call clears a flag left by a run in an
    // earlier scene.
    Init();
    if (Room().isGameStarted || !Dadova::HomeChrome::ShowToastUnlessClockSet())
        return;
    ShowView();
    closeButton->SetActive(true);
    if (Room().IsFortuneRoomAvailable()) {
        _premiumFortuneRoom->Hide();
        _freeFortuneRoom->OnFreeEntryButtonClick();
    } else {
        _freeFortuneRoom->Hide();
        _premiumFortuneRoom->SetPremiumRoom();
        _premiumFortuneRoom->Show();
    }
}

void FortuneRoomView::EndRun() {
    Room().ForgetRun();
    gamePlayView->HideView();
    // ShowRoom returns early while this flag is set.
    Room().isGameStarted = false;
    ShowRoom();
}

void FortuneRoomView::OnCloseButtonClick() {
    if (Room().isGameStarted)
        return;
    // A run that is prepared but has had no pick may still be on show.
    gamePlayView->HideView();
    InScene<HotInfoPopup>().HideView();
    BaseView::OnCloseButtonClick();
    Counters::Restore();
}

void FortuneRoomView::OnInfoButtonClick() {
    ClickAndShow<HotInfoPopup>();
}

}  // namespace Zuvo::FortuneRoom
