/*
 * Paints the runtime's root node into an off-screen SDL surface through a temporary software
 * renderer and Painter, and copies the result into a Bitmap, which can separately be written to
 * disk as a PNG.
 */
#include "engine/draw/screenshot.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/draw/painter.h"

namespace engine {
namespace {

// The software renderer does not filter what is turned, so small pictures are drawn larger and shrunk.
constexpr int kLargestOversampled = 1300 * 1000;

}  // namespace

Bitmap TakeScreenshot(Runtime& runtime, int width, int height) {
    const Runtime::Scope scope(runtime);
    // A 1000 by 800 picture has 800,000 pixels, so it is painted at 2000 by 1600 and halved at the
    // end; 1920 by 1080 is over the limit and is painted at its own size.
    const int factor = width * height <= kLargestOversampled ? 2 : 1;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width * factor, height * factor, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface)
        throw std::runtime_error(std::string("Cannot take a screenshot: ") + SDL_GetError());
    {
        // Declared before the painter, so it is destroyed after it, and both are gone before the
        // surface is read.
        const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
            SDL_CreateSoftwareRenderer(surface), SDL_DestroyRenderer);
        Painter painter(renderer.get());
        painter.DrawFrame(runtime.GetRoot(), {surface->w, surface->h});
        // SDL may queue draw calls, so they are carried out here, before the pixels are copied.
        SDL_RenderFlush(renderer.get());
    }
    const Bitmap bitmap = Bitmap::FromSurface(surface);
    return factor == 1 ? bitmap : bitmap.Resized(width, height);
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    // The surface only borrows the bitmap's pixels, so freeing it leaves them alone; SDL also
    // accepts null here.
    SDL_FreeSurface(surface);
    if (!saved)
        throw std::runtime_error("Cannot write " + path + ": " + IMG_GetError());
}

}  // namespace engine
