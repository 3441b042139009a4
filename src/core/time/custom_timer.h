#pragma once

#include "core/time/date_time.h"
#include "platform/http.h"

namespace Zuvo {

// The trusted clock: server time carried forward by the device's uptime, so that setting the device's own
// clock moves no timed feature.
class CustomTimer {
public:
    // The trusted time, and the only way to ask whether there is one: empty until a server has been heard
    // from in this run. Whatever grants, takes or starts by time reads this and says what it does without
    // one.
    static std::optional<DateTime> GetCurrentTime();
    // The device's own local time.
    static DateTime GetDeviceTime();
    // For what grants nothing, such as reminders and the resume window: the trusted time, or while it is
    // unset the device's. Countdowns show no time at all until the trusted clock is set.
    static DateTime GetTimeToShow() { return GetCurrentTime().value_or(GetDeviceTime()); }
    // Whether the trusted time has reached `time`: never before server time has arrived.
    static bool HasReached(DateTime time) {
        const std::optional<DateTime> now = GetCurrentTime();
        return now && *now >= time;
    }
    static std::int64_t GetCurrentSystemTickTime();

    static void SetStartTime(DateTime serverTime);
    static void SetTickTime();
    // Sets the clock from "Date" and "Age" and raises onDateTimeValueFetched. False when they do not parse.
    static bool SetFromHeaders(const platform::HttpHeaders& headers);

    // Minus one tick until an offset has been recorded.
    static TimeSpan GetUserTimeZoneOffSet();
    static void SetUserTimeZoneOffSet(TimeSpan offset);
};

}  // namespace Zuvo
