/*
 * Reads the clock of the current runtime, so one must be set. A new scale counts from the next
 * Step or Skip; the current delta stays as it is.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine::Time {

double Now() {
    return Runtime::Current().GetClock().time;
}

double RealNow() {
    return Runtime::Current().GetClock().realTime;
}

float Delta() {
    return Runtime::Current().GetClock().delta;
}

float RealDelta() {
    return Runtime::Current().GetClock().realDelta;
}

std::uint64_t GetFrame() {
    return Runtime::Current().GetClock().frame;
}

float GetScale() {
    return Runtime::Current().GetClock().scale;
}

void SetScale(float scale) {
    Runtime::Current().GetClock().scale = scale;
}

}  // namespace engine::Time
