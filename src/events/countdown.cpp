/*
 * Works out the time left to a moment and writes it into a text, with wording of its own for an
 * unknown time.
 */
#include "events/countdown.h"

#include <algorithm>

#include "core/time/custom_timer.h"
#include "engine/ui/text.h"

namespace Zuvo {

std::optional<TimeSpan> GetTimeLeft(DateTime end) {
    const std::optional<DateTime> now = CustomTimer::GetCurrentTime();
    if (!now)
        return std::nullopt;
    // An end already past gives zero: 5 seconds late is still 0, not -5.
    return std::max(end - *now, TimeSpan());
}

void ShowCountdown(engine::Text& text, std::optional<TimeSpan> left, std::string (*format)(TimeSpan),
                   CountdownLook look) {
    if (!left)
        return text.SetTerm(look.isSmall ? "Time unknown short" : "Time unknown");
    if (!look.term)
        return text.SetText(format(*left));
    text.SetTerm(look.term);
    text.SetParam("VALUE", format(*left));
}

}  // namespace Zuvo
