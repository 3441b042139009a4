/*
 * Reads the system's wall clock, its time since boot and the offsets of the local time zone.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace platform {
namespace {

std::int64_t ReadMillis(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

}  // namespace

std::int64_t SystemClock::GetUtcMillis() const {
    return ReadMillis(CLOCK_REALTIME);
}

std::int64_t SystemClock::GetUptimeMillis() const {
    // Counts time spent asleep as well, and does not jump when the wall clock is set.
    return ReadMillis(CLOCK_BOOTTIME);
}

int SystemClock::GetUtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Includes summer time when it is in force now.
    return static_cast<int>(local.tm_gmtoff);
}

int SystemClock::GetStandardUtcOffsetSeconds() const {
    tzset();
    // timezone counts seconds west of UTC without summer time, so its sign is turned: for Berlin,
    // -3600 becomes 3600.
    return static_cast<int>(-timezone);
}

}  // namespace platform
