#pragma once

#include <string_view>

#include "engine/draw/bitmap.h"
#include "engine/text/text_style.h"

// The font files. They never change, so all the apps of a process share them and what is read from them.
namespace engine::Fonts {

// A glyph's coverage, in the alpha of its bitmap, and where that lies from the pen on the baseline.
struct Glyph {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

bool HasGlyph(Font font, char32_t letter);
bool HasEmoji(char32_t letter);
// How far the pen moves over `letter` when `next` follows it, as a share of the size.
float GetAdvance(Font font, char32_t letter, char32_t next);
// Valid until the next call.
const Glyph& GetGlyph(Font font, char32_t letter, int pixelSize, int outline);
// How many glyphs have been rendered so far.
std::size_t CountRenderedGlyphs();
Bitmap RenderEmoji(std::string_view emoji, int width, int height);

}  // namespace engine::Fonts
