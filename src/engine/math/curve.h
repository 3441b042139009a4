#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// Each maps progress from 0 to 1 (clamped) onto a value that starts at 0 and ends at 1.
namespace Ease {
float Linear(float t);
float In(float t);
float Out(float t);
float InOut(float t);
float InBack(float t);
float OutBack(float t);
float OutElastic(float t);
float OutBounce(float t);
// Rises from 0 to 1 at the middle and falls back to 0.
float Arch(float t);
}  // namespace Ease

// A value over time: an easing function, or keys joined smoothly. It holds its ends outside its range.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve(float (*ease)(float) = Ease::Linear) : _ease(ease) {}
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    float Evaluate(float time) const;

private:
    float GetSlope(std::size_t index) const;

    float (*_ease)(float) = Ease::Linear;
    std::vector<Key> _keys;
};

// A colour over progress from 0 to 1.
class Gradient {
public:
    struct Stop {
        float at;
        Color color;
    };

    Gradient() = default;
    Gradient(Color from, Color to) : _stops{{0, from}, {1, to}} {}
    explicit Gradient(std::vector<Stop> stops) : _stops(std::move(stops)) {}

    Color Evaluate(float progress) const;

private:
    std::vector<Stop> _stops;
};

}  // namespace engine
