#pragma once

#include "core/time/date_time.h"
#include "engine/math/color.h"

namespace Zuvo {

// SerializeObject and DeserializeObject are in core/json/json.h.
namespace Utility {

// -1, 0 or 1: today, by the trusted clock, is before, on or after the day of `oldDateTime`; nothing before
// server time has arrived.
std::optional<int> CompareDate(DateTime oldDateTime);
// The colour of a seat colour id; white for any other text.
engine::Color GetColor(std::string_view colorId);
// From six or eight hexadecimal digits; white for any other text.
engine::Color GetColorBy(std::string_view colorHexID);
// "999", "1.5K", "2.0M".
std::string GetScoreInFormat(int score);
// The TimeSpan::ToString pattern that shows the two largest units of a countdown.
const char* FormateDateTime(TimeSpan span);
// The span in that pattern: "2d 5h", "3m", "20s".
inline std::string GetCountdownText(TimeSpan span) {
    return span.ToString(FormateDateTime(span));
}

}  // namespace Utility

// Where the match code's traces go: nowhere.
struct Logger {
    template <class... Values>
    static void Log(const Values&...) {}
};

}  // namespace Zuvo
