/*
 * Subscribes two handlers to the device's push service in one call: one keeps the newest token,
 * the other logs who sent a message.
 */
#include "services/start_up/firebase_push_notification_manager.h"

#include "core/device.h"
#include "engine/core/log.h"

namespace Zuvo::Plugins_Firebase {

void FirebasePushNotificationManager::Init() {
    Device().push.Subscribe(Bind(*this, &FirebasePushNotificationManager::OnTokenReceived),
                            Bind(*this, &FirebasePushNotificationManager::OnMessageReceived));
}

void FirebasePushNotificationManager::OnTokenReceived(const std::string& token) {
    _token = token;
}

void FirebasePushNotificationManager::OnMessageReceived(const platform::PushMessage& message) {
    // The sender goes to the log, the message's content does not.
    Log::Info("Received a new message from: " + message.from);
}

}  // namespace Zuvo::Plugins_Firebase
