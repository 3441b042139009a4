/*
 * Fans game events out to the analytics services through their manager objects. Named events with
 * key-value parameters go to Flurry and Firebase, while design and resource events go to
 * GameAnalytics. Two independent switches apply to events on both routes: isEnable decides on
 * sending and isLogEnable on writing to the log, so events can be logged without being sent.
 */
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

#include "core/enum_name.h"
#include "core/json/json.h"
#include "core/json/ordered_map.h"
#include "engine/core/log.h"

namespace Zuvo::Dadova::Analytics {
namespace {

using platform::ResourceFlow;

// Serves the log line alone. An empty list gives the text null, so an event X without parameters
// ends as Xnull.
std::string ToJson(const platform::EventParameters& parameters) {
    OrderedMap<std::string> dictionary;
    for (const auto& [key, value] : parameters)
        dictionary[key] = value;
    return parameters.empty() ? "null" : Utility::SerializeObject(dictionary);
}

}  // namespace

// GameAnalytics has to start first, because the Flurry manager's Init already reports through this
// class and so sends design events.
void AnalyticsManager::Init() {
    _gameAnalyticsManager->Init();
    flurryManager->Init();
}

void AnalyticsManager::KeyPairValueEvent(const std::string& name,
                                         const platform::EventParameters& parameters) {
    if (isEnable) {
        // A session that has not started only causes a warning; Firebase still gets the event.
        if (flurryManager->LogEvent(name, parameters) == platform::RecordStatus::SessionNotStarted)
            Log::Warning("Flurry Status : SessionNotStarted");
        _firebaseAnalyticsManager->Log_Event(name, parameters);
    }
    if (isLogEnable)
        Log::Warning("Firebase - Flurry Analytics : " + name + ToJson(parameters));
}

// The value is tested for presence, so a zero still counts as a value. The id A:B with 2.5 is
// logged as "A:B : 2.5", and without a value as plain "A:B".
void AnalyticsManager::NodeBaseDesignEvent(const std::string& id, std::optional<float> value) {
    if (isEnable)
        _gameAnalyticsManager->NewDesignEvent(id, value);
    if (isLogEnable)
        Log::Warning("Game Analytics : " + id + (value ? fmt::format(" : {}", *value) : ""));
}

void AnalyticsManager::NodeBaseSourceResourceEvent(const std::string& currency, float amount,
                                                   ResourceLocation location, const std::string& itemId) {
    ResourceEvent(ResourceFlow::Source, currency, amount, location, itemId);
}

void AnalyticsManager::NodeBaseSinkResourceEvent(const std::string& currency, float amount,
                                                 ResourceLocation location, const std::string& itemId) {
    ResourceEvent(ResourceFlow::Sink, currency, amount, location, itemId);
}

// The amount is passed on as given, so the flow alone tells a gain from a spending. The location
// travels as the name of its enumerator, so renaming one changes what is sent.
void AnalyticsManager::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                     ResourceLocation location, const std::string& itemId) {
    if (isEnable)
        _gameAnalyticsManager->NewResourceEvent(flow, currency, amount, NameOf(location), itemId);
    if (isLogEnable) {
        Log::Warning(fmt::format("Game ResourceEvent : {} : {} : {} : {} : {}",
                                 flow == ResourceFlow::Source ? "Source" : "Sink", currency, amount,
                                 NameOf(location), itemId));
    }
}

}  // namespace Zuvo::Dadova::Analytics
