#pragma once

#include "core/behaviour.h"
#include "platform/services.h"

namespace Zuvo::Plugins_Firebase {

// Listens to the push service.
class FirebasePushNotificationManager : public Component {
public:
    void Init();

private:
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);

    // A secret: never logged.
    std::string _token;
};

}  // namespace Zuvo::Plugins_Firebase
