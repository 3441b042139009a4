#pragma once

#include "core/time/date_time.h"
#include "platform/http.h"

namespace Zuvo {

// The trusted clock: server time carried forward by the device's uptime, so that setting the device's own
// clock moves no timed feature. It reads year 1 until a server has been heard from.
class CustomTimer {
public:
    static DateTime GetCurrentTime();
    // The device's own local time.
    static DateTime GetDeviceTime();
    // For countdowns and reminders, which grant nothing: the trusted time, or while it is unset the device's.
    static DateTime GetTimeToShow() { return IsSet() ? GetCurrentTime() : GetDeviceTime(); }
    static std::int64_t GetCurrentSystemTickTime();

    static DateTime GetStartTime();
    // Whether server time has arrived in this run.
    static bool IsSet() { return GetStartTime().GetYear() != 1; }
    static void SetStartTime(DateTime serverTime);
    static void SetTickTime();
    // Sets the clock from "Date" and "Age" and raises onDateTimeValueFetched. False when they do not parse.
    static bool SetFromHeaders(const platform::HttpHeaders& headers);

    // Minus one tick until an offset has been recorded.
    static TimeSpan GetUserTimeZoneOffSet();
    static void SetUserTimeZoneOffSet(TimeSpan offset);
};

}  // namespace Zuvo
