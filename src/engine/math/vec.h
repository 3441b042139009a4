#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Canvas units: x grows to the right and y downwards.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// The mix of two values. `t` is not clamped, so that a curve may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

float Length(Vec2 vector);
// The vector turned clockwise on screen.
Vec2 Rotate(Vec2 vector, float degrees);

struct Rect {
    Vec2 min{};
    Vec2 size{};

    Vec2 GetMax() const { return min + size; }
    Vec2 GetCenter() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 point) const;
    Rect Intersect(const Rect& other) const;
    Rect Expand(float margin) const { return {min - margin, size + 2 * margin}; }
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Insets() = default;
    Insets(float all) : Insets(all, all) {}
    Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 GetStart() const { return {left, top}; }
    Vec2 GetTotal() const { return {left + right, top + bottom}; }
};

// Maps one node's space into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    // The upright box around the mapped rectangle.
    Rect Apply(const Rect& rect) const;
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }
    bool IsInvertible() const;
    // The identity when the map has collapsed.
    Affine Inverse() const;
};

}  // namespace engine
