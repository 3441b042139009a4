#include "platform/desktop/desktop_notifier.h"

#include <libnotify/notify.h>
#include <spdlog/spdlog.h>

namespace platform {

class DesktopNotifier::Worker {
public:
    using Job = std::function<void()>;

    ~Worker() {
        g_thread_pool_free(_pool, false, true);
        for (NotifyNotification* shown : _shown)
            g_object_unref(shown);
        if (notify_is_initted())
            notify_uninit();
    }

    void Post(Job job) { g_thread_pool_push(_pool, new Job(std::move(job)), nullptr); }

    void Show(const Notification& notification) {
        if (!notify_is_initted())
            notify_init("Dadova");
        _shown.push_back(
            notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr));
        GError* error = nullptr;
        if (!notify_notification_show(_shown.back(), &error))
            spdlog::warn("A notification was not shown: {}", error ? error->message : "no daemon");
        g_clear_error(&error);
    }

    void CloseAll() {
        for (NotifyNotification* shown : std::exchange(_shown, {})) {
            notify_notification_close(shown, nullptr);
            g_object_unref(shown);
        }
    }

private:
    static void Run(gpointer job, gpointer) { (*std::unique_ptr<Job>(static_cast<Job*>(job)))(); }

    GThreadPool* _pool = g_thread_pool_new(Run, nullptr, 1, false, nullptr);
    std::vector<NotifyNotification*> _shown;
};

DesktopNotifier::DesktopNotifier() : _worker(std::make_unique<Worker>()) {}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::Show(const Notification& notification) {
    _worker->Post([worker = _worker.get(), notification] { worker->Show(notification); });
}

void DesktopNotifier::CloseAll() {
    _worker->Post([worker = _worker.get()] { worker->CloseAll(); });
}

}  // namespace platform
