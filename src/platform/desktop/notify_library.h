#pragma once

#include <libnotify/notify.h>

namespace platform {

// The few functions of libnotify that the game calls, found when the first notification is shown.
struct NotifyLibrary {
    decltype(&notify_init) init;
    decltype(&notify_uninit) uninit;
    decltype(&notify_is_initted) isInitted;
    decltype(&notify_notification_new) notificationNew;
    decltype(&notify_notification_show) notificationShow;
    decltype(&notify_notification_close) notificationClose;
};

// Loads libnotify once; null, with the reason logged, when it or one of these functions is missing.
const NotifyLibrary* LoadNotify();

}  // namespace platform
