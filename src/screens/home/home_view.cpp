/*
 * Refreshes the home page's top bar and notification icons, and opens the view behind each button.
 * LoadScreen runs on creation and again whenever the page becomes current, so the icons are worked
 * out anew from the managers' present state.
 */
#include "screens/home/home_view.h"

#include "core/wallet/data_manager.h"
#include "engine/animation/animator.h"
#include "events/ad_pass/ad_pass_manager.h"
#include "events/ad_pass/ad_pass_view.h"
#include "events/fortune/fortune_room_view.h"
#include "inventory/profile/player_profile_view.h"
#include "online/set_up/play_with_friends_view.h"
#include "online/set_up/public_match_views.h"
#include "screens/common/open_view.h"
#include "screens/home/offline_play_selection_view.h"
#include "screens/popups/load_game_pop_up.h"
#include "screens/popups/setting_popup.h"
#include "screens/top_bar/top_bar.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::Dadova {

void HomeView::LoadScreen() {
    InScene<TopBar>().SetTopBar(true, true, true, true);
    SetFortuneRoomNotificationIcon();
    SetAdPassNotificationIcon();
}

void HomeView::SetFortuneRoomNotificationIcon() {
    _fortuneRoomNotificationIcon->SetActive(FortuneRoom::Room().IsFortuneRoomAvailable());
}

void HomeView::SetAdPassNotificationIcon() {
    // One test drives both the icon and the animator state, which keeps them in agreement.
    const bool rewardsAreLeft = InHome<AdPass::AdPassManager>().GetRewardsCount() != 0;
    adPassExclamationNotificationIcon->SetActive(rewardsAreLeft);
    animatorAdPass->Play(rewardsAreLeft ? wobbleAdPassAnimation : idleAdPassAnimation);
}

void HomeView::OnPlayerProfileButtonClick() {
    ClickAndShow<PlayerProfile::PlayerProfileView>();
}

void HomeView::OnHotplateButtonClick() {
    PlayClick();
    // This view opens through ShowRoom, so the click sound is played separately and the visit is
    // reported afterwards.
    InScene<FortuneRoom::FortuneRoomView>().ShowRoom();
    InLoading<Analytics::FortuneRoomAnalyticsHandler>().FortuneRoomVisited();
}

void HomeView::OnAdPassButtonClick() {
    ClickAndShow<AdPass::AdPassView>();
}

void HomeView::OnOfflineButtonClick() {
    // A stored game leads to the load popup, which comes before any new set-up; without one the
    // player goes straight to choosing an offline match.
    Wallet().GetGamePlayDataPrefs() ? ClickAndShow<LoadGamePopUp>()
                                    : ClickAndShow<OfflinePlaySelectionView>();
}

void HomeView::OnTwoFourPlayerButtonClick() {
    ClickAndShow<TwoFourPlayerView>();
}

void HomeView::OnFriendsButtonClick() {
    ClickAndShow<PlayWithFriendsView>();
}

void HomeView::OnTeamUpButtonClick() {
    ClickAndShow<TeamUpView>();
}

void HomeView::OnSettingButtonClick() {
    ClickAndShow<SettingPopup>();
}

}  // namespace Zuvo::Dadova
