#pragma once

#include "core/time/time_span.h"

namespace Zuvo {

// Every countdown of the events is refreshed this often, in real seconds.
constexpr double kCountdownTick = 1;

// "05:03:02".
inline std::string GetClockText(TimeSpan left) {
    return left.ToString("hh\\:mm\\:ss");
}

}  // namespace Zuvo
