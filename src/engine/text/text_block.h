#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/math/vec.h"
#include "engine/text/text_style.h"

namespace engine {

// A text broken into letters, which can be measured, set in lines and rasterised.
class TextBlock {
public:
    struct Line {
        std::size_t begin, end;
        float width;
    };
    // Lines at one font size, and the box that they take.
    struct Setting {
        float fontSize = 0;
        std::vector<Line> lines;
        Vec2 size{};
    };

    TextBlock() = default;
    // With `tags`, "<color=#rrggbb>" and "</color>" colour what stands between them.
    TextBlock(const std::string& text, bool tags, const TextStyle& style);

    // The text without its tags.
    std::string GetPlainText() const;
    // At the style's size, wrapped at `width` if the style wraps.
    Setting Set(float width) const { return Set(_style.size, width); }
    // The largest setting that fits; a side of 0 sets no limit.
    Setting Fit(Vec2 room) const;

    // The bitmap is larger than the setting by this many pixels on every side.
    static int GetMargin(const Setting& setting, float pixelsPerUnit);
    Bitmap Rasterize(const Setting& setting, float pixelsPerUnit) const;
    // Renders the letters' glyphs as Rasterize would, so that a text of them later needs no new ones.
    void PreloadGlyphs(const Setting& setting, float pixelsPerUnit, std::u32string_view letters) const;

private:
    struct Letter {
        char32_t code;
        bool isEmoji;
        float advance;
        std::optional<Color> color;
    };

    void Append(std::string_view run, std::optional<Color> color);
    Setting Set(float fontSize, float width) const;
    Line TakeLine(std::size_t begin, float room) const;
    void KeepRuntCompany(std::vector<Line>& lines, float room) const;
    float Measure(std::size_t begin, std::size_t end) const;
    template <class Visit>
    void ForEachLetter(const Setting& setting, float pixelsPerUnit, Visit visit) const;

    TextStyle _style;
    std::vector<Letter> _letters;
};

}  // namespace engine
