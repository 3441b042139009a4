/*
 * Takes the time from a server's answer and carries it forward by the device's uptime.
 * SetFromHeaders stores a start time and the uptime at that moment, and GetCurrentTime adds the
 * seconds passed since. This pair lives in memory, while the user's zone offset is kept in the
 * preference store.
 */
#include "core/time/custom_timer.h"

#include <charconv>

#include "core/constants.h"
#include "core/event_manager.h"
#include "core/stored_record.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "platform/clock.h"

namespace Zuvo {

namespace {

constexpr const char* userTimeZoneOffset = "UserTimeZoneOffset";
// Offsets are recorded in whole seconds, so minus one tick cannot be mistaken for a real one.
constexpr TimeSpan kNoOffset = TimeSpan::FromTicks(-1);

struct Mark {
    std::optional<DateTime> startTime;
    std::int64_t startTick = 0;
};
engine::AppLocal<Mark> mark;

std::optional<DateTime> ReadServerTime(const platform::HttpHeaders& headers) {
    constexpr std::size_t kWeekday = std::string_view("Sun, ").size();
    constexpr std::size_t kZone = std::string_view(" GMT").size();
    const auto date = headers.find("Date");
    if (date == headers.end() || date->second.size() <= kWeekday + kZone)
        return std::nullopt;
    // Cuts the 5 characters of the weekday and the 4 of the zone; a usual 29-character date leaves
    // 20, from the day to the seconds.
    const std::string text = date->second.substr(kWeekday, date->second.size() - kWeekday - kZone);
    const std::optional<DateTime> time = DateTime::ParseExact(text, "%d %b %Y %H:%M:%S");

    const auto age = headers.find("Age");
    if (!time || age == headers.end())
        return time;
    int seconds = 0;
    const char* end = age->second.data() + age->second.size();
    const auto [stop, error] = std::from_chars(age->second.data(), end, seconds);
    // The whole text must be a number: "90" adds a minute and a half, while "90s" makes the time
    // unreadable.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return time->AddSeconds(seconds);
}

}  // namespace

std::optional<DateTime> CustomTimer::GetCurrentTime() {
    if (!Constants::IS_CUSTOM_TIME_ACTIVE())
        return GetDeviceTime();
    if (!mark->startTime)
        return std::nullopt;
    // With a start time of 12:00:00 taken at tick 500, tick 560 gives 12:01:00.
    return mark->startTime->AddSeconds(static_cast<double>(GetCurrentSystemTickTime() - mark->startTick));
}

DateTime CustomTimer::GetDeviceTime() {
    const platform::Clock& clock = Device().clock;
    return DateTime::FromUnixSeconds(static_cast<double>(clock.GetUtcMillis()) / 1000 +
                                     clock.GetUtcOffsetSeconds());
}

std::int64_t CustomTimer::GetCurrentSystemTickTime() {
    return Device().clock.GetUptimeMillis() / 1000;
}

void CustomTimer::SetStartTime(DateTime serverTime) {
    // Recorded once, so that neither travel nor daylight saving shifts a running countdown.
    if (GetUserTimeZoneOffSet() == kNoOffset)
        SetUserTimeZoneOffSet(TimeSpan::FromSeconds(Device().clock.GetStandardUtcOffsetSeconds()));
    mark->startTime = serverTime + GetUserTimeZoneOffSet();
}

void CustomTimer::SetTickTime() {
    mark->startTick = GetCurrentSystemTickTime();
}

bool CustomTimer::SetFromHeaders(const platform::HttpHeaders& headers) {
    const std::optional<DateTime> serverTime = ReadServerTime(headers);
    if (!serverTime) {
        engine::Log::Warning("The server's answer carries no readable time");
        return false;
    }
    // The start time and the tick belong together; renewing just one would shift the clock. The
    // event follows both, so that listeners read the new time.
    SetStartTime(*serverTime);
    SetTickTime();
    EventManager::RaiseOnDateTimeValueFetched();
    return true;
}

TimeSpan CustomTimer::GetUserTimeZoneOffSet() {
    return LoadStoredRecord<TimeSpan>(userTimeZoneOffset).value_or(kNoOffset);
}

void CustomTimer::SetUserTimeZoneOffSet(TimeSpan offset) {
    Prefs().SetString(userTimeZoneOffset, Utility::SerializeObject(offset));
}

}  // namespace Zuvo
