/*
 * Small helpers that turn dates, colour ids, scores and countdowns into what the screens show.
 * They keep no state; CompareDate alone depends on something outside its arguments, the current
 * time from CustomTimer.
 */
#include "core/utility.h"

#include <fmt/format.h>

#include "core/constants.h"
#include "core/time/custom_timer.h"

namespace Zuvo::Utility {

std::optional<int> CompareDate(DateTime oldDateTime) {
    const std::optional<DateTime> now = CustomTimer::GetCurrentTime();
    if (!now)
        return std::nullopt;
    const DateTime today = now->GetDate();
    // Both sides are midnights, so the time of day plays no part. At most one comparison is true,
    // which makes the difference 1, 0 or -1.
    return (today > oldDateTime.GetDate()) - (today < oldDateTime.GetDate());
}

engine::Color GetColor(std::string_view colorId) {
    constexpr std::pair<const char*, const char*> kColors[] = {{Constants::RED, "f24730"},
                                                               {Constants::GREEN, "1bd755"},
                                                               {Constants::YELLOW, "fbd11a"},
                                                               {Constants::BLUE, "1997ff"}};
    for (const auto& [id, digits] : kColors) {
        if (colorId == id)
            return GetColorBy(digits);
    }
    return GetColorBy("ffffff");
}

engine::Color GetColorBy(std::string_view colorHexID) {
    return engine::Color::Parse("#" + std::string(colorHexID)).value_or(engine::kWhite);
}

std::string GetScoreInFormat(int score) {
    if (score < 1000)
        return std::to_string(score);
    const bool millions = score > 999'999;
    const std::int64_t tenth = millions ? 100'000 : 100;
    // Adding half a tenth rounds to the nearest: 1,550 gives 1,600 / 100 = 16, hence "1.6K". The
    // 64-bit `tenth` keeps the sum from overflowing near the largest int.
    const std::int64_t tenths = (score + tenth / 2) / tenth;
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, millions ? 'M' : 'K');
}

// A second unit of zero is left out, not replaced by a smaller one: 2 days and 30 minutes show as
// "2d". The backslashes keep the unit letters from being read as components.
const char* FormateDateTime(TimeSpan span) {
    if (span.GetDays() >= 1)
        return span.GetHours() >= 1 ? R"(d\d\ h\h)" : R"(d\d)";
    if (span.GetHours() >= 1)
        return span.GetMinutes() >= 1 ? R"(h\h\ m\m)" : R"(h\h)";
    if (span.GetMinutes() >= 1)
        return span.GetSeconds() >= 1 ? R"(m\m\ s\s)" : R"(m\m)";
    return R"(s\s)";
}

}  // namespace Zuvo::Utility
