/*
 * Declares the hub that the game's event handlers and the Flurry manager report through. It holds
 * references to the three service managers and two public switches, one for sending and one for
 * logging. Init comes before the first event, as it starts the GameAnalytics and Flurry managers.
 */
#pragma once

#include "core/lookup.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/flurry_manager.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/analytics/locations.h"

namespace Zuvo::Dadova::Analytics {

// The one way out for analytics: sends each event to every service that takes its kind.
class AnalyticsManager : public CustomBehaviour {
public:
    void Init();

    // Without parameters the event goes out under its name alone.
    void KeyPairValueEvent(const std::string& name, const platform::EventParameters& parameters = {});
    void NodeBaseDesignEvent(const std::string& id, std::optional<float> value = {});
    void NodeBaseSourceResourceEvent(const std::string& currency, float amount, ResourceLocation location,
                                     const std::string& itemId);
    void NodeBaseSinkResourceEvent(const std::string& currency, float amount, ResourceLocation location,
                                   const std::string& itemId);

    Ref<Zuvo::Plugins::Analytics::FlurryManager> flurryManager;
    // Stops the sending of events, but not Init, which starts its services whatever the value.
    bool isEnable = true;
    // Works without isEnable too: with sending off and this on, events appear in the log only.
    bool isLogEnable = false;
    Ref<Plugins_GameAnalytics::GameAnalyticsManager> _gameAnalyticsManager;
    Ref<Plugins_Firebase::FirebaseAnalyticsManager> _firebaseAnalyticsManager;

private:
    // Common path of the two resource calls above, which differ only in the flow they pass.
    void ResourceEvent(platform::ResourceFlow flow, const std::string& currency, float amount,
                       ResourceLocation location, const std::string& itemId);
};

}  // namespace Zuvo::Dadova::Analytics
