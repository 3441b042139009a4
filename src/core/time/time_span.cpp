/*
 * Builds spans from seconds and turns them into text and back. Parse takes off the sign and the
 * days and leaves the clock part to DateTime::ParseExact. ToString puts the sign and the fraction
 * around the text of the pattern overload, which drops the sign of each component.
 */
#include "core/time/time_span.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/time/date_time.h"

namespace Zuvo {
namespace {

// Longer than the calendar, yet short enough that adding it to any date cannot overflow.
constexpr int kMaxDays = 4'000'000;

std::optional<int> Component(TimeSpan span, char letter) {
    switch (letter) {
        case 'd':
            return span.GetDays();
        case 'h':
            return span.GetHours();
        case 'm':
            return span.GetMinutes();
        case 's':
            return span.GetSeconds();
        default:
            return std::nullopt;
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kLimit = kMaxDays * 86400.0;
    // Clamping first keeps the product within 64 bits: 4,000,000 days are about 3.5e18 ticks.
    // 1.2346 seconds become 1235 milliseconds, then 12,350,000 ticks.
    return TimeSpan(std::llround(std::clamp(seconds, -kLimit, kLimit) * 1000) * (kTicksPerSecond / 1000));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);

    int days = 0;
    // A point before the first colon ends a day count, as in "1.02:00:00"; a later one belongs to
    // the fraction.
    if (const std::size_t point = text.find('.'); point < text.find(':')) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + point, days);
        if (error != std::errc() || *end != '.' || days < 0 || days > kMaxDays)
            return std::nullopt;
        text.remove_prefix(point + 1);
    }
    // 1 January of year 1 is tick zero, so the parsed date's ticks are the time of day alone.
    const auto clock = DateTime::ParseExact("0001-01-01 " + std::string(text), "%Y-%m-%d %H:%M:%S");
    if (!clock)
        return std::nullopt;

    const TimeSpan span(days * kTicksPerDay + clock->GetTicks());
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const {
    std::string text = _ticks < 0 ? "-" : "";
    text += ToString(GetDays() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
    if (const std::int64_t fraction = std::abs(_ticks % kTicksPerSecond); fraction != 0)
        text += fmt::format(".{:07}", fraction);
    return text;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        std::size_t used = 1;
        if (const std::optional<int> value = Component(*this, pattern[0])) {
            // The run's length is the least width: "hh" writes 5 hours as "05". At the pattern's
            // end the search gives npos, which min cuts to the rest.
            used = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
            text += fmt::format("{:0{}}", std::abs(*value), used);
        } else {
            used = pattern[0] == '\\' && pattern.size() > 1 ? 2 : 1;
            text += pattern[used - 1];
        }
        pattern.remove_prefix(used);
    }
    return text;
}

}  // namespace Zuvo
