/*
 * Fetches the remote configuration and feeds it to the game's records. Init registers the
 * fallbacks as defaults, then fetches, activates and updates the application version record; that
 * record's manager calls FetchAndUpdateData for the rest unless an update is forced. The
 * completion callback runs when the fetch ends or after two seconds, whichever comes first. A
 * returning connection starts the chain again until one fetch has completed.
 */
#include "services/config/firebase_remote_config_manager.h"

#include "core/device.h"
#include "core/event_manager.h"
#include "core/time/date_time.h"
#include "engine/core/log.h"

namespace Zuvo::Plugins_Firebase {
namespace {

using namespace platform;
using Self = FirebaseRemoteConfigManager;

constexpr float kLongestInitSeconds = 2;
constexpr int kAlwaysAsk = 0;

void LogStatus(const FetchInfo& fetch) {
    if (fetch.status == FetchStatus::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (fetch.failureReason == FetchFailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    } else if (fetch.failureReason == FetchFailureReason::Throttled) {
        // Divides as double to keep the fraction: 1500 milliseconds become 1.5 seconds.
        const double seconds = static_cast<double>(fetch.throttledUntilUtcMillis) / 1000;
        Log::Info("Fetch throttled until " + DateTime::FromUnixSeconds(seconds).ToString());
    }
}

}  // namespace

void FirebaseRemoteConfigManager::OnEnable() {
    EventManager::onInternetConnected->Subscribe(Bind(*this, &Self::OnInternetConnectionBack));
}

// Must name the same object and method as the subscription in OnEnable, or the handler would stay
// subscribed.
void FirebaseRemoteConfigManager::OnDisable() {
    EventManager::onInternetConnected->Unsubscribe(Bind(*this, &Self::OnInternetConnectionBack));
}

void FirebaseRemoteConfigManager::OnInternetConnectionBack() {
    if (!isRemoteDataFetched)
        Init();
}

// The timer starts before the service is asked, so a slow or silent service cannot hold the caller
// back for longer than the limit.
void FirebaseRemoteConfigManager::Init(std::function<void()> onComplete) {
    _onCompleteInit = std::move(onComplete);
    StartTask(WaitAndCallAction(kLongestInitSeconds));
    Device().remoteConfig.SetDefaults(GetDefaultValues(), Bind(*this, &Self::OnDefaultsSet));
}

ConfigTexts FirebaseRemoteConfigManager::GetDefaultValues() const {
    ConfigTexts defaults{{applicationVersionUpdateRCConfig->GetRemoteId(configType),
                          applicationVersionUpdateRCConfig->GetDefaultString()}};
    // try_emplace keeps the first text of an id, so the application version record wins over a
    // list entry with the same id.
    for (const Ref<BaseConfig>& record : baseConfigList)
        defaults.try_emplace(record->GetRemoteId(configType), record->GetDefaultString());
    return defaults;
}

void FirebaseRemoteConfigManager::OnDefaultsSet() {
    Log::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void FirebaseRemoteConfigManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    Device().remoteConfig.Fetch(kAlwaysAsk, Bind(*this, &Self::FetchComplete));
}

void FirebaseRemoteConfigManager::FetchComplete(FetchOutcome outcome) {
    // Called before the texts are activated, so the callback means that the wait is over, not that
    // the records are up to date.
    CallAction();
    // Or-ing keeps an earlier success: a later failed fetch does not bring back the retry on
    // reconnection.
    isRemoteDataFetched |= outcome == FetchOutcome::Completed;
    Log::Info(outcome == FetchOutcome::Cancelled ? "Fetch canceled."
              : outcome == FetchOutcome::Failed  ? "Fetch encountered an error."
                                                 : "Fetch completed successfully!");
    // Also after a failure: the records then get the defaults, which are their stored fallbacks.
    SetData();
    LogStatus(Device().remoteConfig.GetLastFetch());
}

void FirebaseRemoteConfigManager::SetData() {
    Device().remoteConfig.Activate(Bind(*this, &Self::UpdateApplicationVersionAndData));
}

// Only this record is set here. Its Init leads to ApplicationUpdateManager, which decides whether
// the records in baseConfigList get their texts.
void FirebaseRemoteConfigManager::UpdateApplicationVersionAndData() {
    applicationVersionUpdateRCConfig->Init(GetText(*applicationVersionUpdateRCConfig));
}

void FirebaseRemoteConfigManager::FetchAndUpdateData() {
    for (const Ref<BaseConfig>& record : baseConfigList) {
        const std::string text = GetText(*record);
        record->Init(text);
        LogString(text);
    }
}

// Uses the same id as GetDefaultValues, which is what lets the service answer with the registered
// default.
std::string FirebaseRemoteConfigManager::GetText(const BaseConfig& record) const {
    return Device().remoteConfig.GetString(record.GetRemoteId(configType));
}

void FirebaseRemoteConfigManager::LogString(const std::string& text) const {
    if (isDubugRemoteString)
        Log::Info("<color=cyan>" + text + "</color>");
}

// Is not cancelled when the fetch ends first; CallAction then finds no callback and does nothing.
Task FirebaseRemoteConfigManager::WaitAndCallAction(float seconds) {
    co_await Seconds(seconds);
    CallAction();
}

// The callback is taken out before it runs, so the timer and the fetch cannot both call it, and a
// new one set while it runs is not lost.
void FirebaseRemoteConfigManager::CallAction() {
    if (const auto action = std::exchange(_onCompleteInit, nullptr))
        action();
}

}  // namespace Zuvo::Plugins_Firebase
