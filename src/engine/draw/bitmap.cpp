/*
 * Converts SDL surfaces to RGBA pixels and resizes, greys, masks and blends them on the processor.
 * Alpha is straight, so averaging and blending weight colours by opacity and divide by the total
 * weight afterwards.
 */
#include "engine/draw/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <glm/vec4.hpp>

#include "engine/math/color.h"

namespace engine {
namespace {

float Overlap(int pixel, float from, float to) {
    // The length of the pixel that lies in the range: pixel 2 against 1.5 to 2.25 gives 0.25.
    return std::min(to, pixel + 1.f) - std::max(from, static_cast<float>(pixel));
}

Bitmap::Pixel Average(const Bitmap& bitmap, float left, float top, float right, float bottom) {
    // Colours count by their opacity, or clear pixels would darken the edges.
    glm::vec4 sum{};
    // Starts at the pixel that holds the edge, even if partly covered; the size checks stop
    // rounding in the steps from reading past the end.
    for (int y = static_cast<int>(top); y < bottom && y < bitmap.height; ++y) {
        for (int x = static_cast<int>(left); x < right && x < bitmap.width; ++x) {
            const Bitmap::Pixel& pixel = bitmap.At(x, y);
            const float weight = pixel.a * Overlap(x, left, right) * Overlap(y, top, bottom);
            sum += glm::vec4(pixel.r, pixel.g, pixel.b, 1) * weight;
        }
    }
    // Nothing but clear pixels: there is no weight to divide by.
    if (sum.a <= 0)
        return {};
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.f)); };
    // Colours divide by summed opacity, alpha by area. An opaque white pixel averaged with a clear
    // one stays white, with alpha 255 / 2 + 0.5 = 128.
    return {byte(sum.r / sum.a), byte(sum.g / sum.a), byte(sum.b / sum.a),
            byte(sum.a / ((right - left) * (bottom - top)))};
}

}  // namespace

Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
    if (!surface)
        return {};
    Bitmap bitmap(surface->w, surface->h);
    // RGBA32 means this byte order on any processor, which matches the fields of Pixel.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    const float stepX = static_cast<float>(width) / newWidth, stepY = static_cast<float>(height) / newHeight;
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x)
            result.At(x, y) = Average(*this, x * stepX, y * stepY, (x + 1) * stepX, (y + 1) * stepY);
    }
    return result;
}

void Bitmap::TurnGrey() {
    for (Pixel& pixel : pixels)
        pixel = ToGrey(pixel);
}

Bitmap::Pixel Bitmap::ToGrey(Pixel pixel) {
    const Color grey = Color{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f}.ToGrey();
    return {ToByte(grey.r), ToByte(grey.g), ToByte(grey.b), pixel.a};
}

void Bitmap::ApplyMask(const Bitmap& mask) {
    if (mask.pixels.empty())
        return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes the nearest mask pixel, rounding down: with a mask 50 wide over 200, x = 199
            // reads column 49, so the index stays inside.
            const int cover = mask.At(x * mask.width / width, y * mask.height / height).a;
            At(x, y).a = static_cast<std::uint8_t>(At(x, y).a * cover / 255);
        }
    }
}

void Bitmap::Blend(int x, int y, Pixel source) {
    // Leaving out clear sources also keeps alpha above zero for the division in mix.
    if (source.a == 0 || x < 0 || y < 0 || x >= width || y >= height)
        return;
    Pixel& target = At(x, y);
    // What still shows through: a source alpha of 128 over an opaque pixel leaves 127, and the sum
    // is 255 again.
    const int below = target.a * (255 - source.a) / 255;
    const int alpha = source.a + below;
    const auto mix = [&](int over, int under) {
        return static_cast<std::uint8_t>((over * source.a + under * below) / alpha);
    };
    target = {mix(source.r, target.r), mix(source.g, target.g), mix(source.b, target.b),
              static_cast<std::uint8_t>(alpha)};
}

}  // namespace engine
