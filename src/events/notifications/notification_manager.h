#pragma once

#include "events/notifications/android_notification_helper.h"

namespace Zuvo::Notifications {

class BaseNotification;

struct DailyNotificationData {
    int notificationId = 0;
};
BOOST_DESCRIBE_STRUCT(DailyNotificationData, (), (notificationId))

// Keeps the daily notifications scheduled, and the reminders for as long as the app is in the background.
// It lives in the kept "Home" library.
class NotificationManager : public CustomBehaviour {
public:
    // The player's switch. While it is off, nothing is scheduled.
    bool IsNotificationOn() const;
    void SetNotificationOn(bool isOn);

    std::vector<DailyNotificationData> GetDailyNotificationIdsList() const;
    void SetDailyNotificationIdsList(const std::vector<DailyNotificationData>& ids);
    std::vector<int> GetSystemNotificationIdsList() const;
    void SetSystemNotificationIdsList(const std::vector<int>& ids);
    AndroidNotificationHelper& GetNotificationHelper() const { return *_androidNotificationHelper; }

    void LoadData();
    void SendScheduledNotifications();
    void CancelSystemNotifications();
    void OnNotificationSendAction(int notificationId);

    void OnStart() override;
    void OnPause(bool paused) override;

    std::vector<NotificationData> _scheduledNotificationList;
    std::vector<Ref<BaseNotification>> _systemNotifications;
    Ref<AndroidNotificationHelper> _androidNotificationHelper;
    std::string prefKey = "systemNotificationData";
    std::string dailyNotificationDataKey = "dailyNotificationData";

private:
    void CancelDailyNotifications();
    void RewordDailyNotifications();
};

}  // namespace Zuvo::Notifications
