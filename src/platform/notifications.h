#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::int64_t fireUtcMillis = 0;
    // Zero for a notification that fires once.
    std::int64_t repeatMillis = 0;
    bool dismissOnTap = true;
    bool showTimestamp = false;
};

// Notifications that the device shows at a set time.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::vector<NotificationChannel> GetChannels() const = 0;
    // Returns the id by which it can be cancelled.
    virtual int Send(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

}  // namespace platform
