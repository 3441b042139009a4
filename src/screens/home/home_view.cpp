#include "screens/home/home_view.h"

#include "core/wallet/data_manager.h"
#include "engine/animation/animator.h"
#include "screens/common/open_view.h"
#include "screens/home/offline_play_selection_view.h"
#include "screens/popups/load_game_pop_up.h"
#include "screens/popups/setting_popup.h"
#include "screens/top_bar/top_bar.h"

namespace Zuvo::Dadova {

void HomeView::LoadScreen() {
    InScene<TopBar>().SetTopBar(true, true, true, true);
    SetFortuneRoomNotificationIcon();
    SetAdPassNotificationIcon();
}

void HomeView::SetFortuneRoomNotificationIcon() {
    _fortuneRoomNotificationIcon->SetActive(false);
    // PENDING(shell): SetActive(FortuneRoomManager::IsFortuneRoomAvailable())
}

void HomeView::SetAdPassNotificationIcon() {
    // PENDING(shell): AdPassManager::GetRewardsCount() != 0
    const bool rewardsAreLeft = true;
    adPassExclamationNotificationIcon->SetActive(rewardsAreLeft);
    animatorAdPass->Play(rewardsAreLeft ? wobbleAdPassAnimation : idleAdPassAnimation);
}

void HomeView::OnPlayerProfileButtonClick() {
    // PENDING(items): ClickAndShow<PlayerProfileView>()
}

void HomeView::OnHotplateButtonClick() {
    PlayClick();
    // PENDING(shell): FortuneRoomView::ShowRoom(), then FortuneRoomAnalyticsHandler::FortuneRoomVisited()
}

void HomeView::OnAdPassButtonClick() {
    // PENDING(shell): ClickAndShow<the ad pass view>()
}

void HomeView::OnOfflineButtonClick() {
    Wallet().GetGamePlayDataPrefs() ? ClickAndShow<LoadGamePopUp>() : ClickAndShow<OfflinePlaySelectionView>();
}

void HomeView::OnTwoFourPlayerButtonClick() {
    // PENDING(rooms): ClickAndShow<TwoFourPlayerView>()
}

void HomeView::OnFriendsButtonClick() {
    // PENDING(rooms): ClickAndShow<PlayWithFriendsView>()
}

void HomeView::OnTeamUpButtonClick() {
    // PENDING(rooms): ClickAndShow<TeamUpView>()
}

void HomeView::OnSettingButtonClick() {
    ClickAndShow<SettingPopup>();
}

}  // namespace Zuvo::Dadova
