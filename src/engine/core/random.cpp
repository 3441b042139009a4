/*
 * Draws all numbers from one generator seeded by the app's options, so the order of calls affects
 * each result.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/runtime.h"

namespace engine::Random {
namespace {

AppLocal<std::mt19937_64> source([] { return std::mt19937_64(Runtime::Current().GetOptions().seed); });

}  // namespace

int Int(int min, int max) {
    // The distribution includes its upper bound, hence the - 1: 0 to 3 gives 0, 1 or 2.
    return max > min ? std::uniform_int_distribution<int>(min, max - 1)(*source) : min;
}

float Float(float min, float max) {
    return min + (max - min) * static_cast<float>(Value());
}

double Value() {
    return std::uniform_real_distribution<double>()(*source);
}

}  // namespace engine::Random
