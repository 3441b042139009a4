/*
 * Measures and turns vectors, intersects rectangles, and maps boxes through affine transforms and
 * back.
 */
#include "engine/math/vec.h"

#include <cmath>
#include <glm/common.hpp>

namespace engine {

float Length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

Vec2 Rotate(Vec2 vector, float degrees) {
    const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

bool Rect::Contains(Vec2 point) const {
    // The far edges are left out, so a point on the border of two adjoining rectangles belongs to
    // one.
    return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
}

Rect Rect::Intersect(const Rect& other) const {
    const Vec2 from = glm::max(min, other.min);
    // Rectangles that lie apart give a negative size, which IsEmpty reports: 0 to 10 with 15 to 20
    // gives -5.
    return {from, glm::min(GetMax(), other.GetMax()) - from};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 size = glm::abs(x) * rect.size.x + glm::abs(y) * rect.size.y;
    return {Apply(rect.GetCenter()) - size * 0.5f, size};
}

bool Affine::IsInvertible() const {
    return std::abs(x.x * y.y - x.y * y.x) > 1e-10f;
}

Affine Affine::Inverse() const {
    if (!IsInvertible())
        return {};
    const float determinant = x.x * y.y - x.y * y.x;
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // The origin is still zero here, so Apply uses only the inverted axes.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

}  // namespace engine
