/*
 * Evaluates easing functions, keyed curves and colour gradients. The easings clamp first, because
 * glm asserts a progress from 0 to 1. Curve and Gradient search for the first entry beyond the
 * input, so their keys and stops must be in ascending order.
 */
#include "engine/math/curve.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>
#include <glm/gtx/spline.hpp>

#include "engine/math/vec.h"

namespace engine {

float Ease::Linear(float t) {
    return Clamp01(t);
}

float Ease::In(float t) {
    return glm::quadraticEaseIn(Clamp01(t));
}

float Ease::Out(float t) {
    return glm::cubicEaseOut(Clamp01(t));
}

float Ease::InOut(float t) {
    return glm::sineEaseInOut(Clamp01(t));
}

float Ease::InBack(float t) {
    // Dips below 0 before it rises, as OutBack passes 1 before it settles; users must bear values
    // outside the range.
    return glm::backEaseIn(Clamp01(t));
}

float Ease::OutBack(float t) {
    return glm::backEaseOut(Clamp01(t));
}

float Ease::OutElastic(float t) {
    // The end is returned outright, so that rounding in the sine cannot leave it beside 1.
    return t >= 1 ? 1 : glm::elasticEaseOut(Clamp01(t));
}

float Ease::OutBounce(float t) {
    return glm::bounceEaseOut(Clamp01(t));
}

float Ease::Arch(float t) {
    return 4 * Clamp01(t) * (1 - Clamp01(t));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return _ease(time);
    if (time <= _keys.front().time)
        return _keys.front().value;
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        const Key &from = _keys[i - 1], &to = _keys[i];
        if (time >= to.time)
            continue;
        const float span = to.time - from.time;
        // Slopes are per unit of time while the spline runs from 0 to 1, so each is multiplied by
        // the span.
        return glm::hermite(Vec2(from.value), Vec2(GetSlope(i - 1) * span), Vec2(to.value),
                            Vec2(GetSlope(i) * span), (time - from.time) / span)
            .x;
    }
    return _keys.back().value;
}

// Flat at the ends, at peaks and on plateaus, so that the curve never swings past a key.
float Curve::GetSlope(std::size_t index) const {
    if (index == 0 || index + 1 == _keys.size())
        return 0;
    const Key &before = _keys[index - 1], &key = _keys[index], &after = _keys[index + 1];
    const float in = (key.value - before.value) / (key.time - before.time);
    const float out = (after.value - key.value) / (after.time - key.time);
    // The harmonic mean leans to the flatter side: slopes of 1 and 3 give 1.5, not 2. The test
    // also keeps the divisor from being 0.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

Color Gradient::Evaluate(float progress) const {
    if (_stops.empty())
        return kWhite;
    if (progress <= _stops.front().at)
        return _stops.front().color;
    for (std::size_t i = 1; i < _stops.size(); ++i) {
        const Stop &from = _stops[i - 1], &to = _stops[i];
        // Two stops at one place make a hard edge: the strict test passes over that pair, so its
        // zero width is never a divisor.
        if (progress < to.at)
            return Lerp(from.color, to.color, (progress - from.at) / (to.at - from.at));
    }
    return _stops.back().color;
}

}  // namespace engine
