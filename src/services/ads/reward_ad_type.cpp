/*
 * Runs the cycle of one rewarded ad: load, wait if needed, show, report, and load the next on
 * close. A request that finds no loaded ad starts a load and polls for it in a task on the owning
 * `RewardAd`. Once its ad is shown, the request is kept in `_rewardAdData`, from which the event
 * handlers take the actions to call.
 */
#include "services/ads/reward_ad_type.h"

#include <fmt/format.h>

#include "core/device.h"
#include "engine/core/log.h"
#include "services/ads/ad_manager.h"

namespace Zuvo::Dadova::Plugins {
namespace {

// In seconds, the same unit as `waitTime`.
constexpr float kCheckInterval = 1;

// Takes a copy, since the action may make the next request.
void Call(std::function<void()> action) {
    if (action)
        action();
}

}  // namespace

RewardAdType::RewardAdType(std::string adUnitId, Ref<RewardAd> owner)
    : _adUnitId(std::move(adUnitId)), rewardAd(owner) {}

void RewardAdType::LoadRewardAd() {
    // A load under way is left to finish, since creating another ad would destroy the one that is
    // loading.
    if (isAdInLoadingState)
        return;
    // Set before `Load`, so that a result reported from within that call is not overwritten.
    isAdInLoadingState = true;
    // The callbacks hold a bare `this`, so the loader must stay at its address while the ad may
    // report. The ad held until now is destroyed by the assignment.
    rewardedAd = Device().ads.CreateRewardedAd(
        _adUnitId, {.loaded = std::bind_front(&RewardAdType::HandleRewardedAdLoaded, this),
                    .failedToLoad = std::bind_front(&RewardAdType::HandleRewardedAdFailedToLoad, this),
                    .opening = std::bind_front(&RewardAdType::HandleRewardedAdOpening, this),
                    .failedToShow = std::bind_front(&RewardAdType::HandleRewardedAdFailedToShow, this),
                    .earnedReward = std::bind_front(&RewardAdType::HandleUserEarnedReward, this),
                    .closed = std::bind_front(&RewardAdType::HandleRewardedAdClosed, this),
                    .paid = std::bind_front(&RewardAdType::HandleRewardPaidEvent, this)});
    rewardedAd->Load(CreateAdRequest());
}

// A newer request takes the place of one still waiting, which hears nothing more: its requester has asked
// again, and will hear how the new one ends.
void RewardAdType::ShowAd(RewardAdData request) {
    rewardAd->StopTask(_wait);
    if (IsAdLoaded())
        return Show(std::move(request));
    // Does nothing if a load is already running; the task then waits for that one.
    LoadRewardAd();
    _wait = rewardAd->StartTask(WaitAndShowRewardAdRoutine(std::move(request)));
}

// Takes the request by value, so that the coroutine keeps it across its waits.
Task RewardAdType::WaitAndShowRewardAdRoutine(RewardAdData request) {
    // With a `waitTime` of 5 it looks at once and after each of five one-second waits, then gives
    // up at the sixth look. The loaded check comes first, so an ad that arrives in the last second
    // is still shown.
    for (float remaining = waitTime; !IsAdLoaded(); remaining -= kCheckInterval) {
        if (remaining <= 0) {
            Call(request.adFailedAction);
            co_return;
        }
        co_await RealSeconds(kCheckInterval);
    }
    Show(std::move(request));
}

void RewardAdType::Show(RewardAdData request) {
    // Stored before `Show`, since the ad's events read their actions from here.
    _rewardAdData = std::move(request);
    rewardedAd->Show();
}

void RewardAdType::HandleRewardedAdLoaded() {
    Log::Info("HandleRewardedAdLoaded event received");
    isAdInLoadingState = false;
}

void RewardAdType::HandleRewardedAdFailedToLoad(const std::string& message) {
    // Clears the way for another load but starts none: the next `ShowAd` does. A request that is
    // waiting hears of the failure only when its time runs out.
    isAdInLoadingState = false;
    Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void RewardAdType::HandleRewardedAdOpening() {
    Log::Info("HandleRewardedAdOpening event received");
    Call(_rewardAdData.adShowAction);
}

void RewardAdType::HandleRewardedAdFailedToShow(const std::string& message) {
    Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
    Call(_rewardAdData.adFailedAction);
}

void RewardAdType::HandleRewardedAdClosed() {
    Log::Info("HandleRewardedAdClosed event received");
    // Loads before calling the action, so that a request made from the action finds the next load
    // already begun.
    LoadRewardAd();
    Call(_rewardAdData.adWatchedAction);
}

void RewardAdType::HandleUserEarnedReward(const platform::AdReward& reward) {
    Log::Info(fmt::format("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type));
    // The request stays stored, since the close that follows still needs its action.
    Call(_rewardAdData.adCompletedAction);
}

void RewardAdType::HandleRewardPaidEvent(const platform::AdPaidValue& value) {
    Log::Info(
        fmt::format("HandleAdPaidEvent received with ad value (in micros):{0}, precision: {1}, "
                    "currency:{2}from ad network "
                    "adapter{3}",
                    value.micros, value.precision, value.currencyCode, value.adapterClassName));
}

}  // namespace Zuvo::Dadova::Plugins
