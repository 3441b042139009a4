/*
 * Runs the Flurry session and keeps a lasting analytics user id in the preferences. Init starts
 * the session, makes an id on the first run and then reports the user through AnalyticsManager,
 * which calls back into LogEvent here. The event methods all pass through the full LogTimedEvent,
 * and their status goes back to the caller.
 */
#include "services/analytics/flurry_manager.h"

#include "core/device.h"
#include "engine/core/log.h"
#include "platform/system.h"
#include "services/analytics/analytics_constants.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::Plugins::Analytics {

using platform::EventParameters;
using platform::RecordStatus;

void FlurryManager::Init() {
    Device().sessionAnalytics.StartSession(
        FLURRY_API_KEY, {.crashReporting = true, .verboseLogging = true, .performanceMetrics = true});
    Log::Info("<color=cyan>Flurry Initialized</color>");

    // Read before an id is stored, because afterwards the new user could no longer be told from a
    // known one. A first run reports User_id_generated and then Dadova_init; later runs report
    // only Dadova_init.
    const bool isNewUser = GetUserId().empty();
    if (isNewUser)
        SetUserId(Device().system.NewUniqueId());
    // Set before the reports below, so that the session already carries the id when they arrive.
    Device().sessionAnalytics.SetUserId(GetUserId());
    if (isNewUser)
        ReportUser("User_id_generated");
    ReportUser("Dadova_init");
}

// Goes through AnalyticsManager rather than straight to the session, so the other services get the
// event too and isEnable is respected. The design event carries the name without the id.
void FlurryManager::ReportUser(const std::string& eventName) const {
    using namespace Dadova::Analytics;
    AnalyticsManager& analytics = InLoading<AnalyticsManager>();
    analytics.KeyPairValueEvent(eventName, {{AnalyticsConstants::User_Id, GetUserId()}});
    analytics.NodeBaseDesignEvent(eventName);
}

std::string FlurryManager::GetUserId() const {
    return Prefs().GetString(USER_ID);
}

void FlurryManager::SetUserId(const std::string& id) {
    Prefs().SetString(USER_ID, id);
}

RecordStatus FlurryManager::LogEvent(const std::string& name, const EventParameters& parameters) {
    return LogTimedEvent(name, parameters, false);
}

RecordStatus FlurryManager::LogTimedEvent(const std::string& name, bool timed) {
    return LogTimedEvent(name, {}, timed);
}

RecordStatus FlurryManager::LogTimedEvent(const std::string& name, const EventParameters& parameters,
                                          bool timed) {
    return Device().sessionAnalytics.LogEvent(name, parameters, timed);
}

void FlurryManager::EndTimedEvent(const std::string& name, const EventParameters& parameters) {
    Device().sessionAnalytics.EndTimedEvent(name, parameters);
}

}  // namespace Zuvo::Plugins::Analytics
