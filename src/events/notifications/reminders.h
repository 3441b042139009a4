#pragma once

#include "events/notifications/notification_manager.h"

// The reminders, each worked out from the state of its feature when the app goes to the background.
namespace Zuvo::Notifications {

class INotification {
public:
    virtual void SendNotifications() = 0;

protected:
    ~INotification() = default;
};

class BaseNotification : public CustomBehaviour, public INotification {
public:
    virtual NotificationData SetNotificationData(const std::string& channel, const std::string& title,
                                                 const std::string& body, int duration) const;

    Ref<NotificationManager> _notificationManager;

protected:
    // Sends nothing for a time that is not ahead.
    void RemindAt(DateTime time, const char* title, const char* body) const;
    void RemindTodayAt(int hour, const char* title, const char* body) const;
};

class AdPassNotification : public BaseNotification {
public:
    void SendNotifications() override;
};

class ChestNotification : public BaseNotification {
public:
    void SendNotifications() override;
};

class FortuneRoomNotification : public BaseNotification {
public:
    void SendNotifications() override;
};

}  // namespace Zuvo::Notifications
