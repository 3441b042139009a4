#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "support/child_process.h"
#include "support/temp_folder.h"

// A session bus of the test's own, with a notification daemon on it that gives each notification that it is
// asked to show as a line. While it lives, this process's desktop notifications go to it.
class NotificationDaemon {
public:
    NotificationDaemon()
        : _bus(std::vector<std::string>{"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address",
                                        "--address=unix:dir=" + _folder.GetPath().string()}) {
        setenv("DBUS_SESSION_BUS_ADDRESS", _bus.ReadLine().c_str(), 1);
        _daemon.emplace(std::vector<std::string>{DADOVA_NOTIFICATION_LISTENER});
        _isReady = _daemon->ReadLine() == "ready";
    }
    NotificationDaemon(const NotificationDaemon&) = delete;
    ~NotificationDaemon() {
        _daemon.reset();
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    bool IsReady() const { return _isReady; }
    // The arguments of the next notification shown, as GVariant text; empty when none comes.
    std::string ReadNotification() { return _daemon->ReadLine(); }

private:
    TempFolder _folder;
    ChildProcess _bus;
    std::optional<ChildProcess> _daemon;
    bool _isReady = false;
};
