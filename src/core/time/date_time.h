#pragma once

#include "core/time/time_span.h"

namespace Zuvo {

// A wall-clock date and time without a zone, from year 1 to year 9999. Arithmetic stops at either end.
class DateTime {
public:
    // Midnight of 1 January of year 1, the earliest time: earlier than anything that a clock reads.
    constexpr DateTime() = default;
    // Throws std::out_of_range for a date that the calendar lacks.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(double seconds);

    // Reads "MM/dd/yyyy HH:mm:ss", the form of dates that records keep as plain text.
    static std::optional<DateTime> Parse(std::string_view text);
    // Reads ISO 8601; a zone mark is accepted and dropped, and the time of day may be missing.
    static std::optional<DateTime> ParseIso(std::string_view text);
    // Reads a whole text in a strftime form, such as "%d %b %Y %H:%M:%S".
    static std::optional<DateTime> ParseExact(std::string_view text, const char* format);

    constexpr std::int64_t GetTicks() const { return _ticks; }
    double ToUnixSeconds() const;

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const { return GetTimeOfDay().GetHours(); }
    int GetMinute() const { return GetTimeOfDay().GetMinutes(); }
    int GetSecond() const { return GetTimeOfDay().GetSeconds(); }
    // 0 is Sunday.
    int GetDayOfWeek() const;
    // Midnight of the same day.
    DateTime GetDate() const { return *this - GetTimeOfDay(); }
    TimeSpan GetTimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // "yyyy-MM-ddTHH:mm:ss", with up to seven digits of fraction when there is one.
    std::string ToIsoString() const;
    // In a strftime form, to the whole second.
    std::string Format(const char* format) const;

    constexpr auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.GetTicks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.GetTicks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }

private:
    std::int64_t _ticks = 0;
};

}  // namespace Zuvo
