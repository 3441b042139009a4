#pragma once

#include <cstdint>
#include <functional>

namespace rooms {

using Millis = std::int64_t;

// Tells the time in milliseconds, and never runs backwards.
using Clock = std::function<Millis()>;

// Starts at the calendar's time since 1970, and ignores later changes to the calendar.
Clock RealClock();

}  // namespace rooms
