#pragma once

#include "core/behaviour.h"
#include "platform/ads.h"
#include "services/ads/reward_ad_data.h"

namespace Zuvo::Dadova::Plugins {

class RewardAd;

// One placement's loader: keeps an ad ready, and tells the requester what becomes of it.
class RewardAdType {
public:
    RewardAdType(std::string adUnitId, Ref<RewardAd> owner);
    RewardAdType(const RewardAdType&) = delete;

    void LoadRewardAd();
    void ShowAd(RewardAdData request);
    bool IsAdLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }
    static platform::AdRequest CreateAdRequest() { return {}; }

    float waitTime = 5;

private:
    Task WaitAndShowRewardAdRoutine(RewardAdData request);
    // From here on, the shown ad reports to this request.
    void Show(RewardAdData request);
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const platform::AdReward& reward);
    void HandleRewardPaidEvent(const platform::AdPaidValue& value);

    std::string _adUnitId;
    std::unique_ptr<platform::RewardedAd> rewardedAd;
    // The request whose ad is showing.
    RewardAdData _rewardAdData;
    TaskHandle _wait;
    bool isAdInLoadingState = false;
    Ref<RewardAd> rewardAd;
};

}  // namespace Zuvo::Dadova::Plugins
