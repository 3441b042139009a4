/*
 * Ties the start of the services to this object's creation: OnCreate calls Init, the private pair
 * waits for the dependency check, and Initialize then starts them.
 */
#pragma once

#include "services/analytics/firebase_analytics_manager.h"
#include "services/config/firebase_remote_config_manager.h"
#include "services/start_up/firebase_crashlytics_manager.h"
#include "services/start_up/firebase_push_notification_manager.h"

namespace Zuvo::Plugins_Firebase {

// Starts the outside services in their order, once the platform says that they can run.
class FirebaseManager : public CustomBehaviour {
public:
    void Init();
    void Initialize();

    // Initialize calls through these four, so they must be set by the time the check succeeds.
    Ref<FirebaseAnalyticsManager> _firebaseAnalyticsManager;
    Ref<FirebaseCrashlyticsManager> _firebaseCrashlyticsManager;
    Ref<FirebaseRemoteConfigManager> _firebaseRemoteConfigManager;
    Ref<FirebasePushNotificationManager> _firebasePushNotificationManager;
    std::string app;
    bool isInit = false;
    // Reads as unavailable until the check has reported.
    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;

protected:
    void OnCreate() override { Init(); }

private:
    void OnDependenciesChecked(platform::DependencyStatus status);
    Task InitWaitCo();
};

}  // namespace Zuvo::Plugins_Firebase
