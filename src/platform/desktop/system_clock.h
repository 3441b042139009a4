/*
 * Declares the Clock that reads the operating system's time and holds no state of its own.
 */
#pragma once

#include "platform/clock.h"

namespace platform {

class SystemClock : public Clock {
public:
    std::int64_t GetUtcMillis() const override;
    std::int64_t GetUptimeMillis() const override;
    int GetUtcOffsetSeconds() const override;
    int GetStandardUtcOffsetSeconds() const override;
};

}  // namespace platform
