/*
 * Shows and closes desktop notifications on a background thread, so the caller does not wait for
 * the notification service. Show and CloseAll only post jobs to the Worker, whose single thread
 * runs them in the order posted and alone touches the library and the list of shown notifications.
 */
#include "platform/desktop/desktop_notifier.h"

#include <spdlog/spdlog.h>

#include "platform/desktop/notify_library.h"

namespace platform {

class DesktopNotifier::Worker {
public:
    using Job = std::function<void()>;

    ~Worker() {
        // Lets the queued jobs finish and waits for them, so the bare worker pointers they hold
        // stay valid and the list can then be used from this thread.
        g_thread_pool_free(_pool, false, true);
        for (NotifyNotification* shown : _shown)
            g_object_unref(shown);
        if (_notify && _notify->isInitted())
            _notify->uninit();
    }

    void Post(Job job) { g_thread_pool_push(_pool, new Job(std::move(job)), nullptr); }

    // On the worker, which loads libnotify at the first notification rather than at the game's start.
    void Show(const Notification& notification) {
        if (!_notify && !(_notify = LoadNotify()))
            return;
        if (!_notify->isInitted())
            _notify->init("Dadova");
        // The reference is kept so that CloseAll can close the notification later.
        _shown.push_back(
            _notify->notificationNew(notification.title.c_str(), notification.text.c_str(), nullptr));
        GError* error = nullptr;
        if (!_notify->notificationShow(_shown.back(), &error))
            spdlog::warn("A notification was not shown: {}", error ? error->message : "no daemon");
        g_clear_error(&error);
    }

    void CloseAll() {
        // If libnotify never loaded, the list is empty and _notify is not touched.
        for (NotifyNotification* shown : std::exchange(_shown, {})) {
            _notify->notificationClose(shown, nullptr);
            g_object_unref(shown);
        }
    }

private:
    // Takes over the Job that Post allocated and deletes it after the call.
    static void Run(gpointer job, gpointer) { (*std::unique_ptr<Job>(static_cast<Job*>(job)))(); }

    GThreadPool* _pool = g_thread_pool_new(Run, nullptr, 1, false, nullptr);
    const NotifyLibrary* _notify = nullptr;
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
