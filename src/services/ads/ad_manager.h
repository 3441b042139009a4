/*
 * Declares the placement settings and the two behaviours that serve them: `AdManager` holds the
 * configured list and hands it to `RewardAd` on start, and `RewardAd` owns the working copy with
 * its loaders. Requests go the same way, and find a loader only after that start.
 */
#pragma once

#include <vector>

#include "core/lookup.h"
#include "services/ads/reward_ad_type.h"

namespace Zuvo::Dadova::Plugins {

struct RewardAdTypeData {
    bool IsAdAvalible() const { return rewardAdType && rewardAdType->IsAdLoaded(); }

    // Read when `Initialize` creates the loaders; turning it on later creates none.
    bool isEnable = true;
    RewardAdPlaceType adPlaceType = RewardAdPlaceType::None;
    std::string adId;
    // Null until `Initialize` has run, and after it for a disabled placement.
    std::shared_ptr<RewardAdType> rewardAdType;
};

// Starts the ad service and keeps a loader for each enabled placement.
class RewardAd : public CustomBehaviour {
public:
    void Initialize(std::vector<RewardAdTypeData> placements, std::function<void()> onComplete = {});
    void ShowRewardedVideo(RewardAdData request);
    RewardAdType* GetRewardAdType(RewardAdPlaceType place) const;
    bool IsPlacementEnable(RewardAdPlaceType place) const;

    // While this is off, `IsPlacementEnable` gives false for every place.
    bool isRewardAdEnable = true;

private:
    const RewardAdTypeData* FindPlacement(RewardAdPlaceType place) const;

    std::vector<RewardAdTypeData> rewardAdTypeDatas;
};

// Where features ask for an ad: InLoading<AdManager>().ShowRewardAd({...}).
class AdManager : public CustomBehaviour {
public:
    void Init(std::function<void()> onComplete = {});
    void ShowRewardAd(RewardAdData request);

    std::vector<RewardAdTypeData> rewardAdTypeDatas;
    Ref<RewardAd> rewardAd;
    std::string appId;

protected:
    void OnStart() override { Init(); }
};

}  // namespace Zuvo::Dadova::Plugins
