/*
 * Converts a DateTime, a count of ticks from the start of year 1, to and from calendar fields,
 * Unix seconds and text. The date library does the calendar work on time points, and ToPoint and
 * FromPoint are the bridge to it. No zone is stored or applied.
 */
#include "core/time/date_time.h"

// GCC 12 sees an uninitialised seconds field inside the date library's parser, where it is always set first.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Zuvo {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
using TimePoint = date::sys_time<Ticks>;

constexpr TimePoint kFirst = date::sys_days(date::year(1) / 1 / 1);
// The first moment out of range; the last valid tick is the one before it.
constexpr TimePoint kEnd = date::sys_days(date::year(10000) / 1 / 1);
constexpr const char* kPlainForm = "%m/%d/%Y %H:%M:%S";

TimePoint ToPoint(DateTime time) {
    return kFirst + Ticks(time.GetTicks());
}

DateTime FromPoint(TimePoint point) {
    return DateTime::FromTicks((point - kFirst).count());
}

date::year_month_day Calendar(DateTime time) {
    return date::floor<date::days>(ToPoint(time));
}

std::string_view WithoutZone(std::string_view iso) {
    // Searching from the 'T' skips the hyphens of the date. "T03:04:05+02:00" becomes "T03:04:05":
    // the offset is dropped, not applied.
    return iso.substr(0, iso.find_first_of("Z+-", iso.find('T')));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const date::year_month_day calendar = date::year(year) / month / day;
    // Only the date is checked. The time of day is added as seconds, so hour 24 gives midnight of
    // the next day.
    if (year < 1 || year > 9999 || !calendar.ok())
        throw std::out_of_range(fmt::format("No such date: {}-{}-{}", year, month, day));
    *this = FromPoint(date::sys_days(calendar)).AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    // Ticks out of range stop at the first or last valid tick instead of failing.
    time._ticks = std::clamp<std::int64_t>(ticks, 0, (kEnd - kFirst).count() - 1);
    return time;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // A default TimePoint is the Unix epoch.
    return FromPoint(TimePoint()).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return ParseExact(text, kPlainForm);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (text.find('T') == std::string_view::npos)
        return ParseExact(text, "%Y-%m-%d");
    return ParseExact(WithoutZone(text), "%Y-%m-%dT%H:%M:%S");
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, const char* format) {
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    TimePoint point;
    // Text left over after the format counts as a failure, and so does a date before year 1, which
    // FromPoint would otherwise clamp.
    if (!date::from_stream(in, format, point) || in.rdbuf()->in_avail() > 0 || point < kFirst)
        return std::nullopt;
    return FromPoint(point);
}

double DateTime::ToUnixSeconds() const {
    return (*this - FromPoint(TimePoint())).GetTotalSeconds();
}

int DateTime::GetYear() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::GetMonth() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::GetDay() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

int DateTime::GetDayOfWeek() const {
    // Sunday is 0 and Saturday is 6.
    return static_cast<int>(date::weekday(date::sys_days(Calendar(*this))).c_encoding());
}

std::string DateTime::ToString() const {
    return Format(kPlainForm);
}

std::string DateTime::ToIsoString() const {
    std::string text = Format("%Y-%m-%dT%H:%M:%S");
    if (const std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        // A fraction of 2500000 ticks is written as ".2500000" and trimmed to ".25". It is not
        // zero here, so a digit remains after the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

std::string DateTime::Format(const char* format) const {
    // Floored to seconds, because %S would otherwise print the fraction too.
    return date::format(std::locale::classic(), format, date::floor<std::chrono::seconds>(ToPoint(*this)));
}

}  // namespace Zuvo
