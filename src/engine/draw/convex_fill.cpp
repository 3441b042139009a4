#include "engine/draw/convex_fill.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <iterator>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Sides this close to level count as facing both ways, so that rounding never drops the nearest one.
constexpr float kUpright = 1e-3f;

// The points p with dot(normal, p) <= offset; the normal has unit length and points out.
struct HalfPlane {
    Vec2 normal;
    float offset;
};

std::vector<HalfPlane> GetSides(std::span<const Vec2> polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<HalfPlane> sides;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const Vec2 along = b - a;
        if (glm::length(along) < 1e-6f)
            continue;
        const Vec2 normal = glm::normalize(area > 0 ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x});
        sides.push_back({normal, glm::dot(normal, a)});
    }
    return sides;
}

// How far outside the polygon a point lies; negative inside.
float GetDistance(std::span<const HalfPlane> sides, Vec2 point) {
    float distance = -std::numeric_limits<float>::infinity();
    for (const HalfPlane& side : sides)
        distance = std::max(distance, glm::dot(side.normal, point) - side.offset);
    return distance;
}

// The pixels of row y whose centres lie within `reach` of the polygon: [first, end).
std::pair<int, int> GetSpan(const std::vector<HalfPlane>& sides, float y, float reach, int width) {
    float from = 0, to = static_cast<float>(width);
    for (const HalfPlane& side : sides) {
        const float limit = side.offset + reach - side.normal.y * y;
        if (std::abs(side.normal.x) < 1e-6f) {
            if (limit < 0)
                return {0, 0};
        } else if (side.normal.x > 0) {
            to = std::min(to, limit / side.normal.x);
        } else {
            from = std::max(from, limit / side.normal.x);
        }
    }
    // Pixel x has its centre at x + 0.5.
    const int first = std::clamp(static_cast<int>(std::ceil(from - 0.5f)), 0, width);
    const int end = std::clamp(static_cast<int>(std::floor(to - 0.5f)) + 1, first, width);
    return {first, end};
}

}  // namespace

void FillConvex(std::span<const Vec2> polygon, int width, int height, Color color, std::uint32_t* rows,
                int pitch) {
    const std::uint32_t rgb = static_cast<std::uint32_t>(ToByte(color.r)) << 16 |
                              static_cast<std::uint32_t>(ToByte(color.g)) << 8 | ToByte(color.b);
    const auto word = [&](float alpha) { return static_cast<std::uint32_t>(ToByte(alpha)) << 24 | rgb; };
    const std::uint32_t solid = word(color.a), clear = rgb;
    const std::vector<HalfPlane> sides = GetSides(polygon);
    if (sides.size() < 3) {
        for (int y = 0; y < height; ++y)
            std::fill_n(rows + static_cast<std::ptrdiff_t>(y) * pitch, width, clear);
        return;
    }
    // Left of a row's inside, a side that faces right lies at least a pixel away on its inner side, and so
    // cannot be the one that sets the fade; the same holds the other way round. A tumbling die is filled
    // anew in every frame, and most of that time went to its edge.
    const auto facing = [&](float sign) {
        std::vector<HalfPlane> some;
        std::ranges::copy_if(sides, std::back_inserter(some),
                             [&](const HalfPlane& side) { return side.normal.x * sign > -kUpright; });
        return some;
    };
    const std::vector<HalfPlane> leftward = facing(-1), rightward = facing(1);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* const row = rows + static_cast<std::ptrdiff_t>(y) * pitch;
        const float centre = static_cast<float>(y) + 0.5f;
        const auto [inFirst, inEnd] = GetSpan(sides, centre, 0, width);
        const auto [nearFirst, nearEnd] = GetSpan(sides, centre, 1, width);
        const bool hasInside = inFirst < inEnd;
        std::fill(row, row + nearFirst, clear);
        for (int x = nearFirst; x < nearEnd; ++x) {
            if (x >= inFirst && x < inEnd) {
                std::fill(row + x, row + inEnd, solid);
                x = inEnd - 1;
                continue;
            }
            const std::span<const HalfPlane> near = !hasInside ? sides : x < inFirst ? leftward : rightward;
            const float distance = GetDistance(near, {static_cast<float>(x) + 0.5f, centre});
            row[x] = word(color.a * Clamp01(1 - distance));
        }
        std::fill(row + std::max(nearFirst, nearEnd), row + width, clear);
    }
}

Bitmap FillConvex(std::span<const Vec2> polygon, int width, int height, Color color) {
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width) * height);
    FillConvex(polygon, width, height, color, words.data(), width);
    Bitmap bitmap(width, height);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint32_t w = words[i];
        bitmap.pixels[i] = {static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 8),
                            static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 24)};
    }
    return bitmap;
}

}  // namespace engine
