/*
 * Turns seconds into short countdown text and measures time since a date: elapsed time by
 * CustomTimer's current time, which may be absent, and days by the device's clock.
 */
#include "inventory/chests/time_handler.h"

#include "core/time/custom_timer.h"

namespace Zuvo::Dadova::ChestSystem {

std::string TimeHandler::GetRemainingTimeString(double sec) {
    const TimeSpan span = TimeSpan::FromSeconds(sec);
    if (span.GetDays() > 0)
        return span.ToString(R"(dd\d\ hh\h)");
    return span.ToString(span.GetHours() > 0 ? R"(hh\h\:mm\m)" : R"(mm\m\:ss\s)");
}

std::optional<TimeSpan> TimeHandler::GetElapsedTime(DateTime start) {
    const std::optional<DateTime> now = CustomTimer::GetCurrentTime();
    if (!now)
        return std::nullopt;
    return *now - start;
}

int TimeHandler::GetRemainingDays(DateTime startDate) {
    // Both times are cut to their dates first, so 23:59 to 00:01 the next day counts as 1.
    return (CustomTimer::GetDeviceTime().GetDate() - startDate.GetDate()).GetDays();
}

}  // namespace Zuvo::Dadova::ChestSystem
