#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

// Pixels in main memory, row by row, with straight alpha.
struct Bitmap {
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, Pixel fill = {})
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    // Takes the surface over and frees it. A null surface gives an empty bitmap.
    static Bitmap FromSurface(SDL_Surface* surface);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Averages over the area that each new pixel covers, so it suits shrinking.
    Bitmap Resized(int newWidth, int newHeight) const;
    void TurnGrey();
    // Its colour as grey, with its alpha as it was.
    static Pixel ToGrey(Pixel pixel);
    // Keeps only what the mask, stretched over this bitmap, covers.
    void ApplyMask(const Bitmap& mask);
    // Paints one pixel over what is there; places outside are ignored.
    void Blend(int x, int y, Pixel source);
};

}  // namespace engine
