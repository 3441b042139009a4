/*
 * Draws the track of steps and takes the player's claim from click to reward. The free step is
 * claimed at once; a later one passes through a connection check and an ad, whose completion calls
 * the manager. While that request runs, the watch button is not interactable, and this same flag
 * keeps the view from closing. StopWaiting ends the wait, and Refresh redraws everything from the
 * manager's index.
 */
#include "events/ad_pass/ad_pass_view.h"

#include "core/utility.h"
#include "core/wallet/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "events/ad_pass/ad_pass_manager.h"
#include "events/countdown.h"
#include "events/counters.h"
#include "online/connection/connection_manager.h"
#include "online/connection/connection_views.h"
#include "screens/common/buffering_view.h"
#include "screens/common/no_ads_popup.h"
#include "screens/common/open_view.h"
#include "screens/common/toast_massage_view.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::AdPass {
namespace {

using namespace Dadova;
using Analytics::AdAnalyricsHandler;

constexpr auto kPlace = Dadova::Plugins::RewardAdPlaceType::AD_PASS;

}  // namespace

void AddPassReward::Show(const RewardData& reward, bool isCollected) {
    // A collected step loses its picture, quantity and effect, and keeps just the tick.
    rewardImage->SetSprite(Wallet().rewardSpriteDataSO.GetSprite(reward.GetId()))
        .GetNode()
        .SetActive(!isCollected);
    quantityText->SetNumber(reward.Quantity);
    quantityText->GetNode().SetActive(!isCollected);
    effect->SetActive(!isCollected);
    tick->SetActive(isCollected);
}

void Stage::Show(bool isCurrent, bool isUsed) {
    glow->SetActive(isCurrent);
    glow2->SetActive(isUsed);
    usedStage->SetActive(isUsed);
    pendingStage->SetActive(!isUsed);
}

void AdPassView::ShowView() {
    Counters::ShowCoinsAndGemsAbove();
    watchButton->SetInteractable(true);
    BaseView::ShowView();
    // Has to follow BaseView::ShowView, since Refresh does nothing while the view is inactive.
    Refresh();
}

void AdPassView::HideView() {
    // The button is off from the click on it until StopWaiting, so closing is refused for that
    // time.
    if (!watchButton->IsInteractable())
        return;
    Counters::Restore();
    BaseView::HideView();
}

void AdPassView::Refresh() {
    if (!IsActiveAndEnabled())
        return;
    const auto& pass = InHome<AdPassManager>();
    const int current = pass.GetCurrentRewardIndex();
    for (int i = 0; i < std::ssize(rewardContainers); ++i) {
        // With the index at 2, steps 0 and 1 are collected and step 2 is current. There must be a
        // reward for each container, or at() throws.
        rewardContainers[i].reward->Show(pass.rewardSO.rewards.at(i), i < current);
        rewardContainers[i].stage->Show(i == current, i < current);
    }

    const bool hasStepsLeft = pass.GetRewardsCount() > 0;
    freeButton->SetActive(pass.IsFreeReward());
    watchButton->GetNode().SetActive(!pass.IsFreeReward()).SetGrey(!hasStepsLeft);
    notificationMark->SetActive(hasStepsLeft);
    caption->SetActive(hasStepsLeft);
    resetCountdown->SetActive(!hasStepsLeft);
    // Refresh may run many times while the view is open, so the old countdown ends before another
    // can start.
    StopTask(_countdown);
    if (hasStepsLeft)
        animator->Play(wobbleAnimation);
    else
        _countdown = StartTask(CountDown());
}

// Until the manager's reset refreshes the view.
Task AdPassView::CountDown() {
    for (;; co_await RealSeconds(kCountdownTick))
        ShowCountdown(*timerText, AdPassManager::GetTimeToReset(), Utility::GetCountdownText,
                      {.term = "Ad pass reset"});
}

Vec2 AdPassView::GetStepPosition(int index) const {
    return rewardContainers.at(index).reward->rewardImage->GetNode().GetWorldPosition();
}

void AdPassView::OnWatchAdButtonClick() {
    PlayClick();
    auto& pass = InHome<AdPassManager>();
    if (pass.GetRewardsCount() == 0)
        return InScene<ToastMassageView>().ShowView("All Rewards Are Claimed");
    if (pass.IsFreeReward())
        return pass.ClaimReward();
    // From here every path has to reach StopWaiting, or the view could no longer be closed.
    watchButton->SetInteractable(false);
    InScene<BufferingView>().ShowView();
    Dadova::Connection().CheckConnection(Bind(*this, &AdPassView::OnConnectionChecked));
}

void AdPassView::OnConnectionChecked(bool isOnline) {
    if (!isOnline) {
        // The wait is ended first, so that the player can retry or leave after the message.
        StopWaiting();
        InScene<Dadova::NoInternetView>().ShowView();
        return;
    }
    InLoading<AdAnalyricsHandler>().RewardedAdInfoAttempt(kPlace);
    // Completion goes to the manager, which owns the index and pays; the other actions lead back
    // to this view and its waiting state.
    InLoading<Dadova::Plugins::AdManager>().ShowRewardAd(
        {.rewardAdPlace = kPlace,
         .adWatchedAction = Bind(*this, &AdPassView::StopWaiting),
         .adShowAction = Bind(*this, &AdPassView::OnAdShown),
         .adCompletedAction = Bind(InHome<AdPassManager>(), &AdPassManager::OnSuccessfulAdWatched),
         .adFailedAction = Bind(*this, &AdPassView::OnNoAdAvailable)});
}

void AdPassView::OnAdShown() {
    InLoading<AdAnalyricsHandler>().RewardedAdSuccess(kPlace);
    // The button stays off while the ad is on screen; StopWaiting turns it on again.
    InScene<BufferingView>().HideView();
}

void AdPassView::OnNoAdAvailable() {
    StopWaiting();
    InScene<NoAdsPopup>().ShowView();
    InLoading<AdAnalyricsHandler>().RewardedAdInfoFailed(kPlace, AdAnalyricsHandler::kAdNotLoaded);
}

void AdPassView::StopWaiting() {
    InScene<BufferingView>().HideView();
    watchButton->SetInteractable(true);
    Refresh();
}

}  // namespace Zuvo::AdPass
