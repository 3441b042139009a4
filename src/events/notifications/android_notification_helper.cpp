/*
 * Turns the game's notification entries into requests to the device's notification service.
 * One-off and repeating notifications share one sending step, which translates the terms, converts
 * the fire time from the game's clock to the device's and logs the result. One-off ids are handed
 * to the registered action, while ids of repeating ones go back to the caller. Init has to create
 * the channel before anything is sent on it.
 */
#include "events/notifications/android_notification_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/device.h"
#include "core/json/json.h"
#include "core/time/custom_timer.h"
#include "engine/text/localization.h"
#include "platform/clock.h"
#include "platform/notifications.h"

namespace Zuvo::Notifications {
namespace {

// Drops any fraction of a millisecond; a span of 1.5 seconds gives 1500.
std::int64_t ToMillis(TimeSpan span) {
    return span.GetTicks() / (TimeSpan::kTicksPerSecond / 1000);
}

}  // namespace

// Counts the hours from today's midnight on the game's clock: timeInHours 9 with repeatHours 24
// means 09:00 today and every 24 hours after. A repeat of 0 or less leaves repeatTime empty.
AndroidNotificationData AndroidNotificationData::From(const NotificationData& entry) {
    return {entry.title, entry.body, CustomTimer::GetTimeToShow().GetDate().AddHours(entry.timeInHours),
            entry.repeatHours > 0 ? std::optional(TimeSpan::FromHours(entry.repeatHours)) : std::nullopt};
}

// A channel that the device already has is left alone, so a new name or description under the same
// id is not registered.
void AndroidNotificationHelper::CreateChannel(const std::string& id, const std::string& name,
                                              const std::string& description) {
    if (!HasChannel(id))
        Device().notifications.RegisterChannel({id, name, description});
}

bool AndroidNotificationHelper::HasChannel(const std::string& id) const {
    return std::ranges::count(Device().notifications.GetChannels(), id, &platform::NotificationChannel::id) >
           0;
}

void AndroidNotificationHelper::SendNotification(AndroidNotificationData data) {
    data.repeatTime.reset();
    const int id = Send(data, "");
    // Without an action the notification still goes out, but nobody learns its id.
    if (onSystemNotificationSendAction)
        onSystemNotificationSendAction(id);
}

int AndroidNotificationHelper::SendScheduledNotification(const AndroidNotificationData& data) {
    return Send(data, " repeat interval " + data.repeatTime.value_or(TimeSpan()).ToString());
}

int AndroidNotificationHelper::Send(const AndroidNotificationData& data, const std::string& logDetail) {
    // The device goes by its own calendar, which may differ from the game's clock.
    const TimeSpan delay = data.fireTime - CustomTimer::GetTimeToShow();
    // Only the delay is carried over to the device's clock: for a fire time of 21:00 when the game
    // says 20:00, a device at 23:00 gets midnight. The terms are translated here, so a scheduled
    // notification keeps the language of this moment. A missing repeat is passed as 0.
    const int id =
        Device().notifications.Send({.channelId = channelId,
                                     .title = Localization::Translate(data.title),
                                     .text = Localization::Translate(data.body),
                                     .fireUtcMillis = Device().clock.GetUtcMillis() + ToMillis(delay),
                                     .repeatMillis = ToMillis(data.repeatTime.value_or(TimeSpan()))});
    Log::Info(fmt::format("CurrentTime {} FireTime {} {}{} notificationId {}",
                          CustomTimer::GetDeviceTime().ToString(), data.fireTime.ToString(),
                          Utility::SerializeObject(data), logDetail, id));
    return id;
}

void AndroidNotificationHelper::CancelNotification(int id) {
    Device().notifications.Cancel(id);
}

void AndroidNotificationHelper::ClearDisplayedNotifications() {
    Device().notifications.CancelAllDisplayed();
}

void AndroidNotificationHelper::CancelScheduledNotifications() {
    Device().notifications.CancelAllScheduled();
}

}  // namespace Zuvo::Notifications
