#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AdAdapterStatus {
    std::string name;
    bool isReady = false;
};

struct AdReward {
    double amount = 0;
    std::string type;
};

struct AdPaidValue {
    std::int64_t micros = 0;
    int precision = 0;
    std::string currencyCode;
    std::string adapterClassName;
};

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdRequestConfiguration {
    bool isForChildren = false;
};

// All must be set. They arrive on the main loop, and never after their ad was destroyed.
struct RewardedAdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void(const AdReward&)> earnedReward;
    std::function<void()> closed;
    std::function<void(const AdPaidValue&)> paid;
};

// One ad, loaded once and shown once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// What the screen that shows an ad reports back.
struct AdViewing {
    std::function<void()> watchedToEnd;
    std::function<void()> closed;
};

// Opens an ad inside the game's own window; false when it cannot.
using AdPresenter = std::function<bool(AdViewing)>;

class Ads {
public:
    virtual ~Ads() = default;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> done) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId,
                                                         RewardedAdEvents events) = 0;
    // Only a service without a screen of its own uses the presenter.
    virtual void SetPresenter(AdPresenter presenter) = 0;
};

}  // namespace platform
