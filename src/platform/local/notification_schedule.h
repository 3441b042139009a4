#pragma once

#include <functional>
#include <map>

#include "platform/clock.h"
#include "platform/notifications.h"
#include "platform/preferences.h"

namespace platform {

// Where a notification appears once it is due.
class NotificationDisplay {
public:
    virtual ~NotificationDisplay() = default;
    virtual void Show(const Notification& notification) = 0;
    virtual void CloseAll() = 0;
};

// Keeps scheduled notifications in the store, and shows each that falls due while the game runs.
class NotificationSchedule : public Notifications {
public:
    NotificationSchedule(Preferences& store, const Clock& clock, NotificationDisplay& display);

    void RegisterChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> GetChannels() const override { return _channels; }
    int Send(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override { _display.CloseAll(); }

    const std::map<int, Notification>& GetScheduled() const { return _scheduled; }
    void Poll();

private:
    void Load();
    void Save();
    // Removes what is due, or moves it to its next repeat, and returns it.
    std::vector<Notification> TakeDue();

    Preferences& _store;
    const Clock& _clock;
    NotificationDisplay& _display;
    std::vector<NotificationChannel> _channels;
    std::map<int, Notification> _scheduled;
    int _lastId = 0;
};

}  // namespace platform
