/*
 * Sets up the device's event analytics service and forwards named events to it. The LogEvent
 * overloads and Log_Event all end in the one that takes a parameter list, which drops repeated
 * keys before the service sees them.
 */
#include "services/analytics/firebase_analytics_manager.h"

#include <set>

#include "core/device.h"
#include "platform/system.h"

namespace Zuvo::Plugins_Firebase {
namespace {

constexpr int kSessionTimeoutSeconds = 5 * 60;

}  // namespace

using platform::EventParameters;

// The start event comes last, so that collection, the user id and the session timeout of 300
// seconds are in place before anything is logged.
void FirebaseAnalyticsManager::Init() {
    platform::EventAnalytics& service = Device().eventAnalytics;
    service.SetCollectionEnabled(true);
    service.SetUserProperty(platform::EventAnalytics::kSignUpMethodProperty, "Guest");
    service.SetUserId(Device().system.GetDeviceId());
    service.SetSessionTimeout(kSessionTimeoutSeconds);
    LogGameStart();
}

void FirebaseAnalyticsManager::LogGameStart() {
    LogEvent("Game Start");
}

void FirebaseAnalyticsManager::Log_Event(const std::string& name, const EventParameters& parameters) {
    LogEvent(name, parameters);
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const EventParameters& parameters) {
    Device().eventAnalytics.LogEvent(name, ConvertToArrayOfParameters(parameters));
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                        const std::string& value) {
    LogEvent(name, {{parameterName, value}});
}

// The number is sent as text: 7 goes out as "7".
void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                        int value) {
    LogEvent(name, parameterName, std::to_string(value));
}

// Keeps the order of the entries: a=1, b=2, a=3 becomes a=1, b=2.
EventParameters FirebaseAnalyticsManager::ConvertToArrayOfParameters(const EventParameters& entries) {
    EventParameters parameters;
    // The views point into the caller's entries, which outlive this set. The loop must therefore
    // go by reference, since a view into a copied entry would dangle after its turn.
    std::set<std::string_view> keys;
    for (const auto& entry : entries) {
        if (keys.insert(entry.first).second)
            parameters.push_back(entry);
    }
    return parameters;
}

}  // namespace Zuvo::Plugins_Firebase
