/*
 * Serves rewarded ads that the presenter shows, in place of an ad network. Events go through the
 * CallQueue, so none runs inside the Load or Show that caused it. A queued step holds the ad's
 * state only weakly, so destroying an ad silences what still waits for it. Ads refer to the
 * service, which must outlive them.
 */
#include "platform/local/house_ads.h"

namespace platform {
namespace {

constexpr const char* kAdapterName = "HouseAds";

}  // namespace

class HouseAds::Ad : public RewardedAd {
public:
    Ad(HouseAds& service, RewardedAdEvents events)
        : _service(service), _state(std::make_shared<State>(State{std::move(events)})) {}

    void Load(const AdRequest&) override {
        // Later only builds the function; the call at the end queues it. Stock is therefore read
        // at the next poll, not at the time of Load.
        Later([&service = _service](State& state) {
            state.isLoaded = service._inStock;
            state.isLoaded ? state.events.loaded() : state.events.failedToLoad("No ad in stock");
        })();
    }

    bool IsLoaded() const override { return _state->isLoaded && _service._inStock; }

    void Show() override {
        // The presenter may keep these two and call them after the ad is gone: they then queue a
        // step that does nothing.
        const AdViewing viewing{.watchedToEnd = Later([](State& state) {
                                    state.events.earnedReward({1, "Reward"});
                                }),
                                .closed = Later([](State& state) { state.events.closed(); })};
        // Worked out before isLoaded is cleared, since IsLoaded reads it. Each load is good for
        // one Show, even a failed one.
        const bool isShown = IsLoaded() && _service._presenter && _service._presenter(viewing);
        _state->isLoaded = false;
        Later([isShown](State& state) {
            if (!isShown)
                return state.events.failedToShow("The ad cannot be shown");
            state.events.opening();
            state.events.paid({.currencyCode = "USD", .adapterClassName = kAdapterName});
        })();
    }

private:
    struct State {
        RewardedAdEvents events;
        bool isLoaded = false;
    };

    // A function that queues the step for the next poll, where it is dropped if this ad is gone.
    std::function<void()> Later(std::function<void(State&)> step) const {
        return [&calls = _service._calls, weak = std::weak_ptr(_state), step = std::move(step)] {
            calls.Post([weak, step] {
                // The lock keeps the state alive during the step, even if the callback destroys
                // the ad.
                if (const auto state = weak.lock())
                    step(*state);
            });
        };
    }

    HouseAds& _service;
    std::shared_ptr<State> _state;
};

void HouseAds::Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> done) {
    _calls.Post([done = std::move(done)] { done({{kAdapterName, true}}); });
}

std::unique_ptr<RewardedAd> HouseAds::CreateRewardedAd(const std::string&, RewardedAdEvents events) {
    return std::make_unique<Ad>(*this, std::move(events));
}

}  // namespace platform
