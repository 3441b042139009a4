/*
 * Drives the popup for one chest, which lies either in a slot or, under kOpener, in the opener.
 * ShowPopup stores which one it is, and the gem button acts on that. Gems reveal a slot's chest at
 * once, whereas for the opener they only move its open time to now. The ad button shows for the
 * opener alone. While the opener's chest counts down, the time and the price follow it each
 * second.
 */
#include "inventory/chests/info_popup.h"

#include <fmt/format.h>
#include <cmath>

#include "core/audio/sound_manager.h"
#include "core/enum_name.h"
#include "core/lookup.h"
#include "core/time/custom_timer.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/ad_request.h"
#include "inventory/chests/chest_opener.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/chests/chest_system_view.h"
#include "inventory/chests/chest_unlock_view.h"
#include "inventory/chests/slots.h"
#include "inventory/chests/time_handler.h"
#include "inventory/home_chrome.h"
#include "screens/tutorials/tutorial_manager.h"
#include "services/analytics/analytics_handlers.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::Dadova::ChestSystem {

namespace {

// With less than this left, an ad is not worth the player's while.
constexpr double kLeastSecondsForAd = 30 * 60;

}  // namespace

const ChestTemplate& InfoPopup::GetChest() const {
    return InHome<ChestSystemManager>().GetChest(_chestType);
}

void InfoPopup::ShowPopup(int Id, ChestType chestType) {
    // Both are set first, as GetChest, SetInfoPopup and DisplayChestTimerInPopup read them.
    _slotId = Id;
    _chestType = chestType;
    HomeChrome::LiftCounters(HomeChrome::kGemCounter, true);
    SetInfoPopup(GetChest());
    ShowView();
    DisplayChestTimerInPopup(GetChest());
}

void InfoPopup::HideView() {
    HomeChrome::LiftCounters(HomeChrome::kGemCounter, false);
    BaseView::HideView();
}

void InfoPopup::PlayClickSound() const {
    Sounds().PlaySfx(SFXType::Clicked);
}

void InfoPopup::SetInfoPopup(const ChestTemplate& chest) {
    _watchButton->GetNode().SetActive(_slotId == kOpener);
    _watchAdTimeText->SetTerm("Skip Min");
    _watchAdTimeText->SetParam("NumberOfMin", fmt::to_string(InScene<ChestOpener>().timeDeductionInMinutes));
    _chestImage->SetSprite(chest.sprite);
    _chestTypeText->SetTerm(NameOf(chest.chestType));
    // The price of the whole wait, which stands for a slot's chest; for the opener CountDown
    // replaces it with the price of the time left.
    SetRequiredGemsToUnlock(chest.timeToUnlock);

    const std::vector<std::string> quantities = chest.chestRewardDataSO.GiveRewardsCount();
    for (std::size_t i = 0; i < quantities.size(); ++i)
        _rewardQuantityText.at(i)->SetText(quantities[i]);
}

// The product is rounded to a whole number and the integer division then drops the fraction, so
// only full gems count. At 10 gems an hour, 5400 seconds give 54000 / 3600 = 15, and 300 seconds
// give 3000 / 3600 = 0.
void InfoPopup::SetRequiredGemsToUnlock(double sec) {
    constexpr int kSecondsPerHour = 3600;
    // The tutorial's chest is on the house.
    _price = InHome<TutorialManager>().isTutorialRunning
                 ? 0
                 : static_cast<int>(std::lrint(_unlockCostInSeconds * sec) / kSecondsPerHour);
    _requiredGemsToUnlock->SetNumber(_price);
    _openWithGemsButton->GetNode().SetGrey(Wallet().GetRewardValue(kGem) < _price);
}

void InfoPopup::DisplayChestTimerInPopup(const ChestTemplate& chest) {
    // Reopening for a slot would otherwise leave the opener's loop running, and it would write its
    // time and price over the slot's each second.
    StopTask(_countdown);
    _chestTimer->SetText(TimeHandler::GetRemainingTimeString(chest.timeToUnlock));
    if (_slotId == kOpener)
        _countdown = StartTask(CountDown());
}

Task InfoPopup::CountDown() {
    // The last round shows a price of nothing, for a wait that ended while the game was in the background.
    for (double left = 1; left > 0; co_await Seconds(1)) {
        left = InScene<ChestOpener>().GetSecondsLeft();
        // At exactly 1800 seconds the button already goes, and later rounds do not bring it back.
        if (left <= kLeastSecondsForAd)
            _watchButton->GetNode().SetActive(false);
        _chestTimer->SetText(TimeHandler::GetRemainingTimeString(left));
        SetRequiredGemsToUnlock(left);
    }
}

void InfoPopup::UnlockChestUsingGems() {
    PlayClickSound();
    HideView();
    // Looked at again on the tap: the opener's wait may have run out, or the slot may hold
    // something else by now, and gems must not be spent on that.
    const bool isLocked = _slotId == kOpener
                              ? InScene<ChestOpener>().GetSecondsLeft() > 0
                              : InScene<ChestSystemView>().slots.at(_slotId)->GetChestType() == _chestType;
    if (!isLocked)
        return;
    if (Wallet().GetRewardValue(kGem) < _price)
        return HomeChrome::ShowToast("Not Enough Gems");
    Wallet().SubtractRewardValue(kGem, _price);
    _slotId == kOpener ? UnlockChestFromChestOpener() : UnlockChestFromSlot();
}

void InfoPopup::UnlockChestFromSlot() {
    // Reveal only returns the loot, so it is granted here without waiting for the animation to
    // end. The slot is emptied after that.
    AddRewardInDataManager(InScene<ChestUnlockView>().Reveal(GetChest()));
    InScene<ChestSystemView>().slots.at(_slotId)->Reset();
}

void InfoPopup::UnlockChestFromChestOpener() {
    using namespace Analytics;
    InLoading<GamePlayAnalyticsHandler>().GemSpend(GemSpendLocation::ChestOpen, _price);
    InLoading<AnalyticsManager>().NodeBaseSinkResourceEvent(kGem, _price, ResourceLocation::Chest,
                                                            NameOf(_chestType));
    // The opener takes no payment before server time has arrived (ChestOpener::OnChestOpenClick).
    InScene<ChestOpener>().SetOpenTime(CustomTimer::GetCurrentTime().value());
}

void InfoPopup::AddRewardInDataManager(const std::vector<RewardData>& rewardDataList) {
    for (const RewardData& reward : rewardDataList)
        Wallet().Grant(reward);
}

void InfoPopup::OnWatchAdButtonClick() {
    PlayClickSound();
    WhenOnline(Bind(*this, &InfoPopup::RequestAd));
}

void InfoPopup::RequestAd() {
    InScene<ChestOpener>().OnWatchAdAttemptAnalytics();
    // Blocks a second request while this one is pending. OnAdClosed lifts it, directly or through
    // OnAdFailed.
    _watchButton->SetInteractable(false);
    RequestRewardAd({.rewardAdPlace = Plugins::RewardAdPlaceType::CHEST_TIMER,
                     .adWatchedAction = Bind(*this, &InfoPopup::OnAdClosed),
                     .adCompletedAction = Bind(*this, &InfoPopup::OnAdEarned),
                     .adFailedAction = Bind(*this, &InfoPopup::OnAdFailed)});
}

void InfoPopup::OnAdEarned() {
    InScene<ChestOpener>().OnSuccessfulAdWatched();
    HideView();
}

void InfoPopup::OnAdClosed() {
    _watchButton->SetInteractable(true);
}

void InfoPopup::OnAdFailed() {
    OnAdClosed();
    InScene<ChestOpener>().OnWatchAdFailedAnalytics();
}

}  // namespace Zuvo::Dadova::ChestSystem
