#pragma once

#include <memory>

#include "platform/local/notification_schedule.h"

namespace platform {

// Shows notifications through the desktop's daemon. It talks to it on a worker thread, since a daemon
// that is missing or stuck would otherwise hold up the frame.
class DesktopNotifier : public NotificationDisplay {
public:
    DesktopNotifier();
    ~DesktopNotifier() override;

    void Show(const Notification& notification) override;
    void CloseAll() override;

private:
    class Worker;

    std::unique_ptr<Worker> _worker;
};

}  // namespace platform
