#pragma once

#include <cstdint>
#include <span>

#include "engine/draw/bitmap.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace engine {

// A convex polygon, in pixels from the bitmap's top left corner, filled with one colour. Pixels whose
// centre lies inside are solid, and the edge fades out over the pixel beyond it, so that the shape needs
// no smoothing of its own.
Bitmap FillConvex(std::span<const Vec2> polygon, int width, int height, Color color);
// The same pixels written straight into rows of 32-bit words, alpha in the top byte and then red, green and
// blue (as a texture locked for writing has them), `pitch` words apart. Every pixel is written.
void FillConvex(std::span<const Vec2> polygon, int width, int height, Color color, std::uint32_t* rows,
                int pitch);

}  // namespace engine
