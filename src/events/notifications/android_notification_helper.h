#pragma once

#include "core/behaviour.h"
#include "core/json/record.h"
#include "core/time/date_time.h"

namespace Zuvo::Notifications {

// An entry of the daily list. Its title and body are terms.
struct NotificationData {
    std::string FindFault() const {
        return timeInHours >= 0 && timeInHours < 24 ? "" : "timeInHours is no hour of the day";
    }

    std::string title;
    std::string body;
    int timeInHours = 0;
    // None when it is 0 or less.
    int repeatHours = 0;
};
BOOST_DESCRIBE_STRUCT(NotificationData, (), (title, body, timeInHours, repeatHours))

// One notification to send. Its title and body are terms, and its time is on the game's clock.
struct AndroidNotificationData {
    static AndroidNotificationData From(const NotificationData& entry);

    std::string title;
    std::string body;
    DateTime fireTime;
    std::optional<TimeSpan> repeatTime;
};
BOOST_DESCRIBE_STRUCT(AndroidNotificationData, (), (title, body, fireTime, repeatTime))

// The game's side of the device's notification service.
class AndroidNotificationHelper : public Component {
public:
    // Empty, for the service's own icons.
    static constexpr const char* SMALL_ICON = "";
    static constexpr const char* LARGE_ICON = "";

    void Init() { CreateChannel(channelId, channelName, channelDescription); }
    void CreateChannel(const std::string& id, const std::string& name, const std::string& description);
    bool HasChannel(const std::string& id) const;

    // Sends it once, and passes its id to the send action.
    void SendNotification(AndroidNotificationData data);
    // Sends it with its repeat, and returns its id.
    int SendScheduledNotification(const AndroidNotificationData& data);
    void CancelNotification(int id);
    void ClearDisplayedNotifications();
    void CancelScheduledNotifications();
    void SetOnNotificationSendAction(std::function<void(int)> action) {
        onSystemNotificationSendAction = std::move(action);
    }

    std::string channelId = "1";
    std::string channelName = "Notifications";
    std::string channelDescription = "Generics Notifications";

private:
    int Send(const AndroidNotificationData& data, const std::string& logDetail);

    std::function<void(int)> onSystemNotificationSendAction;
};

}  // namespace Zuvo::Notifications
