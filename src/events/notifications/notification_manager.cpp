/*
 * Keeps two sets of notifications in step with the player's switch: daily ones that stay
 * scheduled, and reminders that are sent when the app pauses and cancelled when it resumes. The
 * ids of both sets are stored in the preferences under separate keys, so that a later run can
 * still cancel what an earlier one scheduled. Sending replaces or extends those lists, and
 * cancelling empties them.
 */
#include "events/notifications/notification_manager.h"

#include <fmt/format.h>

#include "core/stored_record.h"
#include "engine/text/localization.h"
#include "events/notifications/reminders.h"

namespace Zuvo::Notifications {
namespace {

constexpr const char* kSwitchKey = "NotificationKey";

// No stored record gives an empty list, which callers treat as nothing scheduled.
template <class T>
std::vector<T> LoadList(const std::string& key) {
    return LoadStoredRecord<std::vector<T>>(key).value_or(std::vector<T>());
}

}  // namespace

bool NotificationManager::IsNotificationOn() const {
    // A player who has never touched the switch counts as having it on.
    return Prefs().GetInt(kSwitchKey, 1) == 1;
}

void NotificationManager::SetNotificationOn(bool isOn) {
    Prefs().SetInt(kSwitchKey, isOn);
    // Needs the new value stored first, because it reads the switch to choose between scheduling
    // and cancelling.
    LoadData();
}

std::vector<DailyNotificationData> NotificationManager::GetDailyNotificationIdsList() const {
    return LoadList<DailyNotificationData>(dailyNotificationDataKey);
}

void NotificationManager::SetDailyNotificationIdsList(const std::vector<DailyNotificationData>& ids) {
    Prefs().SetString(dailyNotificationDataKey, Utility::SerializeObject(ids));
}

std::vector<int> NotificationManager::GetSystemNotificationIdsList() const {
    return LoadList<int>(prefKey);
}

void NotificationManager::SetSystemNotificationIdsList(const std::vector<int>& ids) {
    Prefs().SetString(prefKey, Utility::SerializeObject(ids));
}

void NotificationManager::OnStart() {
    // The channel and the send action have to be in place before any reminder goes out; without
    // the action its id would not be recorded for cancelling.
    _androidNotificationHelper->Init();
    _androidNotificationHelper->SetOnNotificationSendAction(
        Bind(*this, &NotificationManager::OnNotificationSendAction));
    Localization::OnLanguageChanged().Subscribe(Bind(*this, &NotificationManager::RewordDailyNotifications));
    // Those of a run that was killed in the background.
    CancelSystemNotifications();
    LoadData();
}

// Reschedules only when fewer ids are stored than there are entries. With 3 entries and 3 ids
// nothing happens; with 2 ids, those are cancelled and all 3 entries are sent again. Only the
// counts are compared, so a change of wording needs the ids cleared first.
void NotificationManager::LoadData() {
    if (!IsNotificationOn())
        return CancelDailyNotifications();
    const std::size_t scheduled = GetDailyNotificationIdsList().size();
    if (scheduled >= _scheduledNotificationList.size())
        return;
    Log::Info(fmt::format("{} {} {} {}", _scheduledNotificationList.size(), scheduled, false,
                          Prefs().HasKey(dailyNotificationDataKey)));
    CancelDailyNotifications();
    Log::Info("-------------------------/ Set Daily Notifications /-------------------------");
    SendScheduledNotifications();
}

void NotificationManager::SendScheduledNotifications() {
    std::vector<DailyNotificationData> ids;
    for (const NotificationData& entry : _scheduledNotificationList)
        ids.push_back(
            {_androidNotificationHelper->SendScheduledNotification(AndroidNotificationData::From(entry))});
    // Replaces the stored list as a whole, so earlier daily notifications must be cancelled before
    // this or their ids are lost.
    SetDailyNotificationIdsList(ids);
}

// With no stored ids this clears everything scheduled on the device, reminders included, so it
// should not run between sending reminders and the app's return.
void NotificationManager::CancelDailyNotifications() {
    const std::vector<DailyNotificationData> ids = GetDailyNotificationIdsList();
    // When their ids are lost, this is the only way to be rid of them.
    if (ids.empty())
        _androidNotificationHelper->CancelScheduledNotifications();
    for (const DailyNotificationData& daily : ids)
        _androidNotificationHelper->CancelNotification(daily.notificationId);
    SetDailyNotificationIdsList({});
}

// Texts are translated when they are sent, so a new language takes a new send. Cancelling empties
// the id list, which makes LoadData see too few and schedule them all again, or none if the switch
// is off.
void NotificationManager::RewordDailyNotifications() {
    CancelDailyNotifications();
    LoadData();
}

// Cancels in both directions: on return the reminders are no longer needed, and on leaving it
// keeps an older set from doubling the new one.
void NotificationManager::OnPause(bool paused) {
    CancelSystemNotifications();
    if (!paused || !IsNotificationOn())
        return;
    Log::Info("-------------------------/ Set System Notifications /-------------------------");
    for (const Ref<BaseNotification>& reminder : _systemNotifications)
        reminder->SendNotifications();
}

// Goes id by id rather than clearing the device's schedule, which would take the daily
// notifications along.
void NotificationManager::CancelSystemNotifications() {
    for (const int notificationId : GetSystemNotificationIdsList())
        _androidNotificationHelper->CancelNotification(notificationId);
    SetSystemNotificationIdsList({});
}

// Reached through the helper's send action, once for each reminder sent. The id is written to the
// preferences straight away, as the app may be killed before it returns.
void NotificationManager::OnNotificationSendAction(int notificationId) {
    std::vector<int> ids = GetSystemNotificationIdsList();
    ids.push_back(notificationId);
    SetSystemNotificationIdsList(ids);
}

}  // namespace Zuvo::Notifications
