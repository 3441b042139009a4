#include "engine/text/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "engine/text/utf8.h"

namespace engine::Fonts {
namespace {

// Texts are measured at one large size, so that a layout is the same in every window.
constexpr int kMeasuringSize = 256;
constexpr int kEmojiStrike = 109;
constexpr std::size_t kGlyphCacheBytes = 4 << 20;
constexpr SDL_Color kInk{255, 255, 255, 255};

using FontFile = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontFile Open(const char* path, int size) {
    if (!TTF_WasInit())
        TTF_Init();
    FontFile font(TTF_OpenFont(path, size), TTF_CloseFont);
    if (!font)
        throw std::runtime_error(std::string("Cannot open the font ") + path + ": " + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// Where the pen starts on a line drawn at one size, behind a space, and how high the line reaches.
struct LineStart {
    int penX = 0;
    int ascent = 0;
};

struct Face {
    explicit Face(const char* path)
        : measuring(Open(path, kMeasuringSize)), drawing(Open(path, kMeasuringSize)) {}

    FontFile measuring;
    FontFile drawing;
    std::unordered_map<std::uint64_t, float> advances;
    // The drawing font forgets every glyph it has loaded when its size or outline changes, so they are
    // changed only when they differ.
    int size = kMeasuringSize;
    int outline = 0;
    std::unordered_map<int, LineStart> lineStarts;

    void Set(int newSize, int newOutline) {
        if (newSize != size)
            TTF_SetFontSize(drawing.get(), size = newSize);
        if (newOutline != outline)
            TTF_SetFontOutline(drawing.get(), outline = newOutline);
    }
};

Face& GetFace(Font font) {
    static Face black(FONT_BLACK), bold(FONT_BOLD);
    return font == Font::Black ? black : bold;
}

TTF_Font* GetEmojiFont() {
    static const FontFile font = Open(FONT_EMOJI, kEmojiStrike);
    return font.get();
}

int MeasureWidth(TTF_Font* font, const std::u32string& text) {
    int width = 0;
    TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &width, nullptr);
    return width;
}

Glyph Crop(const Bitmap& whole, int penX, int baseline) {
    int left = whole.width, top = whole.height, right = 0, bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y).a == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    if (right <= left)
        return {};
    Glyph glyph{Bitmap(right - left, bottom - top), left - penX, top - baseline};
    for (int y = top; y < bottom; ++y)
        std::copy_n(&whole.At(left, y), right - left, &glyph.bitmap.At(0, y - top));
    return glyph;
}

// Measured without an outline.
LineStart GetLineStart(Face& face, int pixelSize) {
    const auto [entry, isNew] = face.lineStarts.try_emplace(pixelSize);
    if (isNew) {
        face.Set(pixelSize, 0);
        entry->second = {MeasureWidth(face.drawing.get(), U" "), TTF_FontAscent(face.drawing.get())};
    }
    return entry->second;
}

// A space goes first, or a glyph that overhangs its pen would be moved to the right.
Glyph RenderGlyph(Face& face, char32_t letter, int pixelSize, int outline) {
    const LineStart start = GetLineStart(face, pixelSize);
    face.Set(pixelSize, outline);
    const std::string text = EncodeUtf8(std::u32string{U' ', letter});
    return Crop(Bitmap::FromSurface(TTF_RenderUTF8_Blended(face.drawing.get(), text.c_str(), kInk)),
                start.penX + outline, start.ascent + outline);
}

}  // namespace

bool HasGlyph(Font font, char32_t letter) {
    return letter < 0x7f || TTF_GlyphIsProvided32(GetFace(font).measuring.get(), letter);
}

bool HasEmoji(char32_t letter) {
    return TTF_GlyphIsProvided32(GetEmojiFont(), letter);
}

// Kerning lives in the font's shaping tables, so it shows only in the width of a shaped pair.
float GetAdvance(Font font, char32_t letter, char32_t next) {
    Face& face = GetFace(font);
    // We draw letters one by one, so a pair must not be measured as its ligature.
    if (letter == U'f')
        next = U'|';
    const auto [entry, isNew] = face.advances.try_emplace(std::uint64_t{letter} << 32 | next);
    if (isNew) {
        const int pair = MeasureWidth(face.measuring.get(), {U'|', letter, next, U'|'});
        const int single = MeasureWidth(face.measuring.get(), {U'|', next, U'|'});
        entry->second = static_cast<float>(pair - single) / kMeasuringSize;
    }
    return entry->second;
}

namespace {
std::atomic<std::size_t> renderedGlyphs = 0;
}  // namespace

std::size_t CountRenderedGlyphs() {
    return renderedGlyphs;
}

const Glyph& GetGlyph(Font font, char32_t letter, int pixelSize, int outline) {
    static std::map<std::tuple<Font, char32_t, int, int>, Glyph> glyphs;
    static std::size_t bytes = 0;
    if (bytes > kGlyphCacheBytes) {
        glyphs.clear();
        bytes = 0;
    }
    const auto [entry, isNew] = glyphs.try_emplace({font, letter, pixelSize, outline});
    if (isNew) {
        entry->second = RenderGlyph(GetFace(font), letter, pixelSize, outline);
        ++renderedGlyphs;
        bytes += entry->second.bitmap.pixels.size() * sizeof(Bitmap::Pixel);
    }
    return entry->second;
}

Bitmap RenderEmoji(std::string_view emoji, int width, int height) {
    const Bitmap full =
        Bitmap::FromSurface(TTF_RenderUTF8_Blended(GetEmojiFont(), std::string(emoji).c_str(), kInk));
    return width < full.width ? full.Resized(width, height) : full;
}

}  // namespace engine::Fonts
