/*
 * Passes design, progression and resource events straight to the device's design analytics
 * service, adding no checks and keeping no state.
 */
#include "services/analytics/game_analytics_manager.h"

#include "core/device.h"
#include "engine/core/log.h"

namespace Zuvo::Plugins_GameAnalytics {

void GameAnalyticsManager::Init() {
    Log::Info("<color=cyan>GameAnalytics Initialized</color>");
    Device().designAnalytics.Initialize();
}

// An empty value means an event without a number, which is not the same as zero.
void GameAnalyticsManager::NewDesignEvent(const std::string& id, std::optional<float> value,
                                          const platform::ExtraFields& extra) {
    Device().designAnalytics.DesignEvent(id, value, extra);
}

void GameAnalyticsManager::NewProgressionEvent(platform::ProgressionStatus status,
                                               const std::vector<std::string>& names,
                                               std::optional<int> score, const platform::ExtraFields& extra) {
    Device().designAnalytics.ProgressionEvent(status, names, score, extra);
}

// The item type is free text here; AnalyticsManager fills it with the name of a ResourceLocation.
void GameAnalyticsManager::NewResourceEvent(platform::ResourceFlow flow, const std::string& currency,
                                            float amount, const std::string& itemType,
                                            const std::string& itemId) {
    Device().designAnalytics.ResourceEvent(flow, currency, amount, itemType, itemId);
}

}  // namespace Zuvo::Plugins_GameAnalytics
