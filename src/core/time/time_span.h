#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zuvo {

// A signed length of time, counted in ticks of a ten-millionth of a second.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // These four round to the millisecond.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // Reads the form that ToString writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t GetTicks() const { return _ticks; }

    // The components, each with the sign of the span.
    constexpr int GetDays() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int GetHours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int GetMinutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int GetSeconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

    constexpr double GetTotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    constexpr double GetTotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    constexpr double GetTotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
    constexpr double GetTotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // In the pattern d, h, m and s stand for the components without sign, a repeated letter pads with
    // zeros, and a backslash makes the next character literal.
    std::string ToString(std::string_view pattern) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

}  // namespace Zuvo
