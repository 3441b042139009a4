/*
 * Holds the services back until the platform's dependency check succeeds. Init starts a task that
 * polls isInit, then requests the check; the callback sets the flag, and the task goes on to
 * Initialize.
 */
#include "services/start_up/firebase_manager.h"

#include "core/device.h"
#include "engine/core/log.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::Plugins_Firebase {

using platform::DependencyStatus;

void FirebaseManager::Init() {
    StartTask(InitWaitCo());
    try {
        Device().services.CheckAndFixDependencies(Bind(*this, &FirebaseManager::OnDependenciesChecked));
    } catch (const std::exception& error) {
        Log::Error(error.what() + std::string("Async task failed"));
    }
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    // Any other status leaves isInit false, so InitWaitCo goes on waiting and no service starts.
    if (status != DependencyStatus::Available) {
        return Log::Error(
            std::string("Could not resolve all Firebase dependencies: ") +
            (status == DependencyStatus::UnavailableDisabled ? "UnavailableDisabled" : "UnavailableOther"));
    }
    app = Device().services.GetDefaultApp();
    // Set last, so that app is filled in before the waiting task may go on.
    isInit = true;
}

Task FirebaseManager::InitWaitCo() {
    while (!isInit)
        co_await NextFrame();
    Initialize();
}

void FirebaseManager::Initialize() {
    // Comes first so that the level already holds while the services below start.
    Device().services.SetLogLevel(platform::ServiceLogLevel::Error);
    _firebaseAnalyticsManager->Init();
    _firebaseCrashlyticsManager->Init();
    _firebaseRemoteConfigManager->Init();
    _firebasePushNotificationManager->Init();
    InLoading<Dadova::Analytics::AnalyticsManager>().Init();
}

}  // namespace Zuvo::Plugins_Firebase
