#pragma once

#include <cstdint>

namespace platform {

// The device's clocks.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since 1970 by the device's calendar, which the player can set.
    virtual std::int64_t GetUtcMillis() const = 0;
    // Milliseconds since boot, sleep included.
    virtual std::int64_t GetUptimeMillis() const = 0;
    // Local time minus UTC, right now.
    virtual int GetUtcOffsetSeconds() const = 0;
    // The same without daylight saving.
    virtual int GetStandardUtcOffsetSeconds() const = 0;
};

}  // namespace platform
