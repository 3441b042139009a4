/*
 * Turns a string into letters with advances, breaks them into lines and draws them into a bitmap.
 * The constructor strips tags and measures, Set and Fit produce a Setting, and Rasterize walks
 * that Setting through ForEachLetter. Advances and line widths are shares of the font size, so one
 * set of letters serves every size. A Setting holds indices into the letters and is only valid
 * with the block that made it.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Shares of the font size. The baseline centres capitals in their line.
constexpr float kLineHeight = 1.28f, kBaseline = 1.0f, kEmojiAdvance = 1.2f, kMargin = 0.3f;
constexpr float kShrinkStep = 0.95f, kSmallestShare = 0.2f;
// A width that was measured for a text must hold it again after rounding.
constexpr float kSlack = 1.001f;

Bitmap::Pixel ToPixel(const Color& color, std::uint8_t alpha) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha};
}

// Spreads the glyph over two columns by the pen's fraction, which keeps small texts evenly spaced.
void Stamp(Bitmap& target, const Fonts::Glyph& glyph, Vec2 pen, const Color& color) {
    const int left = static_cast<int>(std::floor(pen.x)) + glyph.left;
    const int top = static_cast<int>(std::lround(pen.y)) + glyph.top;
    // The pen's fraction in 256ths. At 0.25 it is 64, so a cover of 200 puts 150 in its own column
    // and 50 in the next. Vertically the pen snaps to whole pixels.
    const int fraction = static_cast<int>((pen.x - std::floor(pen.x)) * 256);
    Bitmap::Pixel ink = ToPixel(color, 0);
    for (int y = 0; y < glyph.bitmap.height; ++y) {
        int before = 0;
        // Runs one column past the glyph, where the shifted remainder of its last column lands.
        for (int x = 0; x <= glyph.bitmap.width; ++x) {
            const int cover = x < glyph.bitmap.width ? glyph.bitmap.At(x, y).a : 0;
            ink.a = static_cast<std::uint8_t>((cover * (256 - fraction) + before * fraction) >> 8);
            target.Blend(left + x, top + y, ink);
            before = cover;
        }
    }
}

// At a pixel size of 40 the picture is 48 wide and 45 high, and its top lies 37.2 above the
// baseline.
void StampEmoji(Bitmap& target, char32_t code, Vec2 pen, float pixelSize) {
    const int width = static_cast<int>(pixelSize * kEmojiAdvance);
    const Bitmap emoji = Fonts::RenderEmoji(EncodeUtf8({&code, 1}), width, width * 16 / 17);
    const int left = static_cast<int>(pen.x), top = static_cast<int>(pen.y - pixelSize * 0.93f);
    for (int y = 0; y < emoji.height; ++y) {
        for (int x = 0; x < emoji.width; ++x)
            target.Blend(left + x, top + y, emoji.At(x, y));
    }
}

// Control characters except the line break, the zero-width joiner and the variation selectors.
// Without the joiner, a joined emoji sequence becomes separate emoji.
bool IsInvisible(char32_t code) {
    return (code < U' ' && code != U'\n') || code == 0x200d || (code >= 0xfe00 && code <= 0xfe0f);
}

}  // namespace

TextBlock::TextBlock(const std::string& text, bool tags, const TextStyle& style) : _style(style) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::string_view rest = text;
    while (tags) {
        // Without an opening tag, `open` is npos and this search fails too, so one check covers
        // both cases.
        const auto open = rest.find(kOpen), body = rest.find('>', open);
        if (body == std::string_view::npos)
            break;
        // A missing closing tag colours the rest of the text. Tags do not nest: an opening tag
        // inside a coloured run is kept as text.
        const auto close = std::min(rest.find(kClose, body), rest.size());
        Append(rest.substr(0, open), std::nullopt);
        Append(rest.substr(body + 1, close - body - 1),
               Color::Parse(rest.substr(open + kOpen.size(), body - open - kOpen.size())));
        rest.remove_prefix(std::min(close + kClose.size(), rest.size()));
    }
    Append(rest, std::nullopt);

    // A second pass, since kerning needs the following letter, which may belong to another
    // coloured run. Before an emoji, a line break or the end, '|' stands in as the neighbour.
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        Letter& letter = _letters[i];
        if (letter.isEmoji || letter.code == U'\n')
            continue;
        const bool kerns =
            i + 1 < _letters.size() && !_letters[i + 1].isEmoji && _letters[i + 1].code != U'\n';
        letter.advance = Fonts::GetAdvance(style.font, letter.code, kerns ? _letters[i + 1].code : U'|');
    }
}

// The font's own glyph wins over an emoji, and a letter that neither has becomes '?'. Advances of
// 0 are filled in by the constructor afterwards.
void TextBlock::Append(std::string_view run, std::optional<Color> color) {
    for (const char32_t code : DecodeUtf8(run)) {
        if (IsInvisible(code))
            continue;
        if (Fonts::HasGlyph(_style.font, code))
            _letters.push_back({code, false, 0, color});
        else if (Fonts::HasEmoji(code))
            _letters.push_back({code, true, kEmojiAdvance, color});
        else
            _letters.push_back({U'?', false, 0, color});
    }
}

// Built from the stored letters, so invisible codes are gone and replaced letters read '?'.
std::string TextBlock::GetPlainText() const {
    std::u32string text;
    for (const Letter& letter : _letters)
        text += letter.code;
    return EncodeUtf8(text);
}

// Breaks at the last space that fits. A word that is too long overflows, and Fit then shrinks the text.
TextBlock::Line TextBlock::TakeLine(std::size_t begin, float room) const {
    Line line{begin, begin, 0};
    std::optional<Line> upToSpace;
    for (; line.end < _letters.size() && _letters[line.end].code != U'\n'; ++line.end) {
        // Saved before the space's own width is added, so the line ends at the space and excludes
        // it. With advances of 1 and room for 5, "abc def" yields "abc", and Set resumes at "def".
        if (_letters[line.end].code == U' ')
            upToSpace = line;
        line.width += _letters[line.end].advance;
        if (line.width > room && upToSpace)
            return *upToSpace;
    }
    return line;
}

float TextBlock::Measure(std::size_t begin, std::size_t end) const {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += _letters[i].advance;
    return width;
}

// A last line of one short word, such as "4!", reads as a stray: the word before it comes down to join it,
// where the two fit together.
void TextBlock::KeepRuntCompany(std::vector<Line>& lines, float room) const {
    constexpr std::size_t kRunt = 3;
    if (lines.size() < 2)
        return;
    Line& last = lines.back();
    Line& before = lines[lines.size() - 2];
    const auto isSpace = [&](std::size_t i) { return _letters[i].code == U' '; };
    // Only a break at a space may be moved; one at a line break was asked for by the text.
    if (last.end - last.begin > kRunt || before.end >= _letters.size() || !isSpace(before.end))
        return;
    for (std::size_t i = last.begin; i < last.end; ++i) {
        if (isSpace(i))
            return;
    }
    // Walks back to the start of the previous line's last word. With advances of 1 and room for 8,
    // "we need" and "4!" become "we" and "need 4!".
    std::size_t space = before.end;
    while (space > before.begin && !isSpace(space - 1))
        --space;
    // The line above must keep at least one letter, and the joined line must not overflow.
    if (space <= before.begin + 1 || Measure(space, last.end) > room)
        return;
    last = {space, last.end, Measure(space, last.end)};
    before = {before.begin, space - 1, Measure(before.begin, space - 1)};
}

TextBlock::Setting TextBlock::Set(float fontSize, float width) const {
    const float rim = 2 * _style.outline;
    // Room as a share of the font size, less the outline on both sides: a width of 400 at size 40
    // with an outline of 0.1 leaves about 9.8. Without wrapping only line breaks end a line.
    const float room = _style.wrap && width > 0 ? width * kSlack / fontSize - rim : INFINITY;
    Setting setting{fontSize};
    // Each line starts one past the space or line break that ended the last. The `<=` gives an
    // empty text one line, and a text ending in a line break an empty last one.
    for (std::size_t begin = 0; begin <= _letters.size(); begin = setting.lines.back().end + 1) {
        setting.lines.push_back(TakeLine(begin, room));
    }
    KeepRuntCompany(setting.lines, room);
    for (const Line& line : setting.lines)
        setting.size.x = std::max(setting.size.x, (line.width + rim) * fontSize);
    setting.size.y = static_cast<float>(setting.lines.size()) * kLineHeight * fontSize;
    return setting;
}

// Lines are set anew at each step, since a smaller size breaks them elsewhere. From 40 it tries
// 38, then 36.1, and the first size below 8 is returned even if it does not fit.
TextBlock::Setting TextBlock::Fit(Vec2 room) const {
    for (float fontSize = _style.size;; fontSize *= kShrinkStep) {
        Setting setting = Set(fontSize, room.x);
        // The space above and below the letters may overhang.
        const float inkHeight = setting.size.y - (kLineHeight - 1) * fontSize;
        const bool fits =
            (room.x <= 0 || setting.size.x <= room.x * kSlack) && (room.y <= 0 || inkHeight <= room.y);
        if (fits || fontSize < _style.size * kSmallestShare)
            return setting;
    }
}

// Rasterize enlarges the bitmap by this and ForEachLetter offsets the pen by it, so both must use
// the same value.
int TextBlock::GetMargin(const Setting& setting, float pixelsPerUnit) {
    return static_cast<int>(std::ceil(setting.fontSize * pixelsPerUnit * kMargin));
}

template <class Visit>
void TextBlock::ForEachLetter(const Setting& setting, float pixelsPerUnit, Visit visit) const {
    const float pixelSize = setting.fontSize * pixelsPerUnit;
    const float margin = static_cast<float>(GetMargin(setting, pixelsPerUnit));
    // Relies on the order of TextAlign: left gives 0, centre 0.5 and right 1 of the spare width.
    // With 80 spare pixels a centred line starts 40 further in.
    const float share = static_cast<float>(_style.align) / 2;
    // Raised by half the drop, so that letters and their dropped copy are centred together.
    float baseline = margin + (kBaseline - _style.drop / 2) * pixelSize;
    for (const Line& line : setting.lines) {
        const float spare = setting.size.x * pixelsPerUnit - (line.width + 2 * _style.outline) * pixelSize;
        Vec2 pen{margin + _style.outline * pixelSize + spare * share, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (_letters[i].code != U' ')
                visit(_letters[i], pen);
            pen.x += _letters[i].advance * pixelSize;
        }
        baseline += kLineHeight * pixelSize;
    }
}

// Size, outline and the test for a rim must match those in Rasterize, or it will ask for glyphs
// that were not prepared.
void TextBlock::PreloadGlyphs(const Setting& setting, float pixelsPerUnit,
                              std::u32string_view letters) const {
    const float pixelSize = setting.fontSize * pixelsPerUnit;
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    const int outline = static_cast<int>(std::ceil(_style.outline * pixelSize - 0.3f));
    const bool rimmed = outline > 0 || std::lround(_style.drop * pixelSize) > 0;
    for (const char32_t letter : letters) {
        if (rimmed)
            Fonts::GetGlyph(_style.font, letter, size, outline);
        Fonts::GetGlyph(_style.font, letter, size, 0);
    }
}

Bitmap TextBlock::Rasterize(const Setting& setting, float pixelsPerUnit) const {
    const float pixelSize = setting.fontSize * pixelsPerUnit;
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    // Rounds up only when more than 0.3 of a pixel is left over: 1.2 gives 1, 1.4 gives 2, and 0.2
    // gives no outline.
    const int outline = static_cast<int>(std::ceil(_style.outline * pixelSize - 0.3f));
    const int drop = static_cast<int>(std::lround(_style.drop * pixelSize));
    const int margins = 2 * GetMargin(setting, pixelsPerUnit);
    // Clear pixels carry the edge's colour, which filtering mixes in.
    Bitmap bitmap(static_cast<int>(std::ceil(setting.size.x * pixelsPerUnit)) + margins,
                  static_cast<int>(std::ceil(setting.size.y * pixelsPerUnit)) + margins,
                  ToPixel(outline > 0 ? _style.outlineColor : _style.color, 0));

    // All rims go down before any letter's face, or an outline would cover the edge of the letter
    // before it.
    ForEachLetter(setting, pixelsPerUnit, [&](const Letter& letter, Vec2 pen) {
        if (letter.isEmoji || (outline == 0 && drop == 0))
            return;
        // This reference lasts until the next GetGlyph call, so both stamps come before one.
        const Fonts::Glyph& rim = Fonts::GetGlyph(_style.font, letter.code, size, outline);
        Stamp(bitmap, rim, pen, _style.outlineColor);
        if (drop > 0)
            Stamp(bitmap, rim, pen + Vec2{0, drop}, _style.outlineColor);
    });
    ForEachLetter(setting, pixelsPerUnit, [&](const Letter& letter, Vec2 pen) {
        if (letter.isEmoji)
            return StampEmoji(bitmap, letter.code, pen, pixelSize);
        Stamp(bitmap, Fonts::GetGlyph(_style.font, letter.code, size, 0), pen,
              letter.color.value_or(_style.color));
    });
    return bitmap;
}

}  // namespace engine
