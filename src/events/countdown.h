#pragma once

#include <optional>
#include <string>

#include "core/time/date_time.h"
#include "core/time/time_span.h"

namespace engine {
class Text;
}

namespace Zuvo {

// Every countdown of the events is refreshed this often, in real seconds.
constexpr double kCountdownTick = 1;

// "05:03:02".
inline std::string GetClockText(TimeSpan left) {
    return left.ToString("hh\\:mm\\:ss");
}

// The time left until `end` on the trusted clock, never below zero. Empty while that clock is unset: the
// device's own calendar may be anything, so no countdown can be told from it.
std::optional<TimeSpan> GetTimeLeft(DateTime end);

struct CountdownLook {
    // A term whose {VALUE} takes the countdown; without one the text is the countdown alone.
    const char* term = nullptr;
    // For a tag too small for the sentence that says the time is being checked: it shows the countdown's
    // shape with no figures in it.
    bool isSmall = false;
};

// Every countdown that a page shows goes through here, so that none reads a time, and none comes ready,
// before the trusted clock is set: while `left` is unknown the text says the time is being checked.
void ShowCountdown(engine::Text& text, std::optional<TimeSpan> left, std::string (*format)(TimeSpan),
                   CountdownLook look = {});

}  // namespace Zuvo
