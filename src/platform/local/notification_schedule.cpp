/*
 * Keeps notifications by id in memory and writes the whole schedule to the preferences after a
 * change. TakeDue is the one place where time takes effect: the constructor calls it to drop what
 * came due while the game was closed, and Poll calls it to show what is due now. One-off
 * notifications leave the schedule when they are due, and repeating ones move on.
 */
#include "platform/local/notification_schedule.h"

#include <nlohmann/json.hpp>

namespace platform {

// The field names become the JSON keys. A stored notification that lacks one of them fails to
// parse, and Load then sets the whole schedule aside.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, channelId, title, text, fireUtcMillis, repeatMillis,
                                   dismissOnTap, showTimestamp)

namespace {

constexpr const char* kScheduleKey = "platform.notifications";
constexpr const char* kLastIdKey = "platform.lastNotificationId";

// Moves to the first repeat after now, however many were missed. With a time of 1000, a repeat of
// 300 and now at 1700, missed is 2 and the new time 1900. Needs a repeat above zero and a time
// that is not after now.
void MoveToNextRepeat(Notification& notification, std::int64_t now) {
    const std::int64_t missed = (now - notification.fireUtcMillis) / notification.repeatMillis;
    notification.fireUtcMillis += (missed + 1) * notification.repeatMillis;
}

}  // namespace

NotificationSchedule::NotificationSchedule(Preferences& store, const Clock& clock,
                                           NotificationDisplay& display)
    : _store(store), _clock(clock), _display(display) {
    Load();
    // Whoever has just opened the game needs no reminder of it.
    TakeDue();
}

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the old channel.
    std::erase_if(_channels, [&](const NotificationChannel& old) { return old.id == channel.id; });
    _channels.push_back(channel);
}

int NotificationSchedule::Send(const Notification& notification) {
    Notification& added = _scheduled[++_lastId] = notification;
    // A repeating notification whose first time has passed waits for its next repeat. A one-off in
    // the past is left as it is, and shows at the next poll.
    if (const std::int64_t now = _clock.GetUtcMillis(); added.repeatMillis > 0 && added.fireUtcMillis < now)
        MoveToNextRepeat(added, now);
    Save();
    return _lastId;
}

void NotificationSchedule::Cancel(int id) {
    if (_scheduled.erase(id))
        Save();
}

void NotificationSchedule::CancelAllScheduled() {
    _scheduled.clear();
    Save();
}

void NotificationSchedule::Poll() {
    for (const Notification& notification : TakeDue())
        _display.Show(notification);
}

std::vector<Notification> NotificationSchedule::TakeDue() {
    const std::int64_t now = _clock.GetUtcMillis();
    std::vector<Notification> due;
    for (auto& [id, notification] : _scheduled) {
        if (notification.fireUtcMillis > now)
            continue;
        // Copied before the move, so the caller gets the time that fell due. Several missed
        // repeats still give one entry.
        due.push_back(notification);
        if (notification.repeatMillis > 0)
            MoveToNextRepeat(notification, now);
    }
    if (!due.empty()) {
        // Repeating entries now lie after now, so this removes just the one-offs.
        std::erase_if(_scheduled, [now](const auto& entry) { return entry.second.fireUtcMillis <= now; });
        Save();
    }
    return due;
}

void NotificationSchedule::Load() {
    // Kept under its own key, so ids go on from the last one even when the schedule is empty or
    // unreadable.
    _lastId = _store.GetInt(kLastIdKey);
    const std::string text = _store.GetString(kScheduleKey, "[]");
    try {
        // A map with int keys is stored as an array of pairs, hence the default of an empty array.
        _scheduled = nlohmann::json::parse(text).get<std::map<int, Notification>>();
    } catch (const nlohmann::json::exception&) {
        // The text is kept under another key, since the next Save would overwrite it. The schedule
        // stays empty.
        _store.SetString(std::string(kScheduleKey) + ".unreadable", text);
        _store.DeleteKey(kScheduleKey);
    }
}

void NotificationSchedule::Save() {
    _store.SetInt(kLastIdKey, _lastId);
    _store.SetString(kScheduleKey, nlohmann::json(_scheduled).dump());
}

}  // namespace platform
