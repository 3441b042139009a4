#pragma once

#include "platform/ads.h"
#include "platform/local/call_queue.h"

namespace platform {

// The game's own ads, shown by the presenter. They need no network, so an ad is normally there.
class HouseAds : public Ads {
public:
    explicit HouseAds(CallQueue& calls) : _calls(calls) {}

    void SetRequestConfiguration(const AdRequestConfiguration&) override {}
    void Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> done) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId,
                                                 RewardedAdEvents events) override;
    void SetPresenter(AdPresenter presenter) override { _presenter = std::move(presenter); }

    // Without stock no ad loads, and those already loaded are withdrawn.
    void SetInStock(bool inStock) { _inStock = inStock; }

private:
    class Ad;

    CallQueue& _calls;
    AdPresenter _presenter;
    bool _inStock = true;
};

}  // namespace platform
