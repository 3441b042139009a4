#pragma once

#include <cstdint>

namespace engine {

// What engine::Time reads.
struct FrameClock {
    std::uint64_t frame = 0;
    double time = 0;
    double realTime = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
};

}  // namespace engine
