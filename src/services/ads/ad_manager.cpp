/*
 * Sets up the ad service and routes each request to the loader of its placement. `AdManager`
 * passes its configured placements to `RewardAd`, which creates one `RewardAdType` for each
 * enabled entry and looks it up by place when an ad is asked for. A request whose place has no
 * loader ends at once with its failure action.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>

#include "core/device.h"
#include "engine/core/log.h"

namespace Zuvo::Dadova::Plugins {

void RewardAd::Initialize(std::vector<RewardAdTypeData> placements, std::function<void()> onComplete) {
    rewardAdTypeDatas = std::move(placements);
    Device().ads.SetRequestConfiguration({});
    Device().ads.Initialize([onComplete](const std::vector<platform::AdAdapterStatus>& adapters) {
        for (const platform::AdAdapterStatus& adapter : adapters)
            Log::Info("Adapter: " + adapter.name + (adapter.isReady ? " is initialized." : " not ready."));
        if (onComplete)
            onComplete();
    });
    // By reference, so the loader is stored in the member list. Loading starts here without
    // waiting for the callback above, and a disabled placement keeps a null loader.
    for (RewardAdTypeData& placement : rewardAdTypeDatas) {
        if (!placement.isEnable)
            continue;
        placement.rewardAdType = std::make_shared<RewardAdType>(placement.adId, this);
        placement.rewardAdType->LoadRewardAd();
    }
}

void RewardAd::ShowRewardedVideo(RewardAdData request) {
    // Whether the request is missing, which its type rules out.
    Log::Info("False");
    if (RewardAdType* loader = GetRewardAdType(request.rewardAdPlace))
        loader->ShowAd(std::move(request));
    else if (request.adFailedAction)
        request.adFailedAction();
}

const RewardAdTypeData* RewardAd::FindPlacement(RewardAdPlaceType place) const {
    // The first entry wins if a place is listed twice. The pointer given back points into the
    // list, so it holds only until `Initialize` replaces the list.
    const auto found = std::ranges::find(rewardAdTypeDatas, place, &RewardAdTypeData::adPlaceType);
    return found == rewardAdTypeDatas.end() ? nullptr : &*found;
}

RewardAdType* RewardAd::GetRewardAdType(RewardAdPlaceType place) const {
    const RewardAdTypeData* placement = FindPlacement(place);
    return placement ? placement->rewardAdType.get() : nullptr;
}

bool RewardAd::IsPlacementEnable(RewardAdPlaceType place) const {
    const RewardAdTypeData* placement = FindPlacement(place);
    // Tells of the switches only, not of whether an ad is loaded.
    return isRewardAdEnable && placement && placement->isEnable;
}

void AdManager::Init(std::function<void()> onComplete) {
    // The list is copied, so the loaders are created in the copy that `RewardAd` keeps, not in the
    // entries here.
    rewardAd->Initialize(rewardAdTypeDatas, std::move(onComplete));
}

void AdManager::ShowRewardAd(RewardAdData request) {
    rewardAd->ShowRewardedVideo(std::move(request));
}

}  // namespace Zuvo::Dadova::Plugins
