/*
 * Fills a table of libnotify's functions at run time, so that the game can start on a desktop
 * without that library. Only a complete table is handed out, so callers test one pointer and not
 * each entry.
 */
#include "platform/desktop/notify_library.h"

#include <optional>

#include "platform/desktop/loaded_library.h"

namespace platform {
namespace {

std::optional<NotifyLibrary> Open() {
    void* library = OpenLibrary("libnotify.so.4", "Notifications");
    NotifyLibrary notify{};
    // The chain ends at the first failure, so a null library is never searched.
    const bool isComplete = library && FindFunction(library, "notify_init", notify.init) &&
                            FindFunction(library, "notify_uninit", notify.uninit) &&
                            FindFunction(library, "notify_is_initted", notify.isInitted) &&
                            FindFunction(library, "notify_notification_new", notify.notificationNew) &&
                            FindFunction(library, "notify_notification_show", notify.notificationShow) &&
                            FindFunction(library, "notify_notification_close", notify.notificationClose);
    if (!isComplete)
        return std::nullopt;
    return notify;
}

}  // namespace

const NotifyLibrary* LoadNotify() {
    // Open runs once, even if several threads ask together. A failure is remembered too and not
    // tried again.
    static const std::optional<NotifyLibrary> notify = Open();
    return notify ? &*notify : nullptr;
}

}  // namespace platform
