#pragma once

#include "core/time/date_time.h"

namespace Zuvo::Dadova::ChestSystem {

struct TimeHandler {
    // "01d 01h", "01h:02m" or "00m:59s".
    static std::string GetRemainingTimeString(double sec);
    static TimeSpan ConvertFloatToTimeSpan(float seconds) { return TimeSpan::FromSeconds(seconds); }
    static std::optional<TimeSpan> ConvertStringToTimeSpan(std::string_view text) {
        return TimeSpan::Parse(text);
    }
    static std::string ConvertTimeSpanToString(TimeSpan span) { return span.ToString(); }
    static std::optional<TimeSpan> GetElapsedTime(DateTime start);
    static TimeSpan CalculateRemainingTime(TimeSpan elapsed, TimeSpan total) {
        return total >= elapsed ? total - elapsed : TimeSpan();
    }
    // Whole days from that date to today, by the device's calendar.
    static int GetRemainingDays(DateTime startDate);
};

}  // namespace Zuvo::Dadova::ChestSystem
