#pragma once

#include <cstddef>
#include <utility>

// The current app's random source, which its seed decides.
namespace engine::Random {

// From `min` up to, not including, `max`; `min` when the range is empty.
int Int(int min, int max);
// From `min` to `max`.
float Float(float min, float max);
// From 0 up to, not including, 1.
double Value();

template <class List>
decltype(auto) Pick(List& list) {
    return list.at(static_cast<std::size_t>(Int(0, static_cast<int>(list.size()))));
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[Int(0, i + 1)]);
}

}  // namespace engine::Random
