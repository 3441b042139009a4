/*
 * Builds a clock from steady time plus an offset measured once, the gap between calendar and
 * steady time when RealClock is called.
 */
#include "rooms/clock.h"

#include <chrono>

namespace rooms {
namespace {

template <class Source>
Millis Read() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(Source::now().time_since_epoch()).count();
}

}  // namespace

Clock RealClock() {
    const Millis offset = Read<std::chrono::system_clock>() - Read<std::chrono::steady_clock>();
    return [offset] { return offset + Read<std::chrono::steady_clock>(); };
}

}  // namespace rooms
