/*
 * Turns a caption into shaped text, fits it to its node and draws it as a texture. The work is
 * lazy and cached in stages: Shape resolves the wording and builds the block, FitToNode sets it
 * for the node's size, and Draw asks the painter for the picture. Changes to wording or style drop
 * the cache and ask for a new layout, whereas a change of alpha only redraws.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <boost/container_hash/hash.hpp>
#include <cctype>

#include "engine/draw/painter.h"
#include "engine/text/fonts.h"
#include "engine/text/text_block.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

void CheckTerm(const Caption& caption) {
    if (caption.isTerm && !Localization::HasTerm(caption.text))
        Log::Error("Unknown term: " + caption.text);
}

// Equal texts share one texture.
std::size_t HashLooks(const std::string& text, bool tags, const TextStyle& style) {
    return boost::hash_value(std::tuple(text, tags, style.color.ToHex(), style.outlineColor.ToHex(),
                                        style.font, style.align, style.outline, style.drop));
}

}  // namespace

// Results that hold until the wording, the style or a term's language changes. The -1 values match
// no real size, so that the first measuring and the first fitting always run.
struct Text::Cache {
    std::string language;
    TextBlock block;
    std::size_t looks = 0;
    float naturalWidth = 0;
    float measuredWidth = -1, measuredHeight = 0;
    Vec2 room{-1, -1};
    TextBlock::Setting setting;
};

// The alpha is kept apart from the style, so fading needs neither new shaping nor a new texture.
Text::Text(Caption caption, const TextStyle& style)
    : _caption(std::move(caption)), _style(style.Colored(style.color.WithAlpha(1))), _alpha(style.color.a) {
    CheckTerm(_caption);
}

// Defined here because Cache is complete only in this file.
Text::~Text() = default;

void Text::SetText(Caption caption) {
    Show(std::move(caption), true);
}

void Text::SetPlainText(std::string text) {
    Show(std::move(text), false);
}

namespace {

// Drops the last letter of UTF-8 text, with any spaces before it.
void DropLastLetter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx. They go first and the lead byte after them, so
    // "é", two bytes long, goes as a whole.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
}

}  // namespace

void Text::SetPlainTextWithin(std::string text, float smallest) {
    SetPlainText(text);
    // Each pass fits the text anew with one letter less. "Anna Maria" can end as "Anna…", without
    // a space before the ellipsis; if nothing fits, the ellipsis stands alone.
    while (GetFittedFontSize() < smallest && !text.empty()) {
        DropLastLetter(text);
        SetPlainText(text + "\u2026");
    }
}

// Setting the same text again costs only a comparison and keeps the cache.
void Text::Show(Caption caption, bool tags) {
    if (caption == _caption && tags == _tags)
        return;
    CheckTerm(caption);
    _caption = std::move(caption);
    _tags = tags;
    Changed();
}

void Text::SetParam(const std::string& name, Caption value) {
    CheckTerm(value);
    const auto param = std::ranges::find(_params, name, &TermParams::value_type::first);
    if (param == _params.end())
        _params.emplace_back(name, std::move(value));
    else if (param->second != value)
        param->second = std::move(value);
    else
        return;
    Changed();
}

std::string Text::GetText() const {
    return Shape().block.GetPlainText();
}

void Text::SetStyle(const TextStyle& style) {
    const TextStyle opaque = style.Colored(style.color.WithAlpha(1));
    if (opaque == _style)
        return;
    _style = opaque;
    Changed();
}

void Text::SetColor(Color color) {
    // SetStyle makes the colour opaque again, so a call that changes only the alpha passes it
    // without a new layout.
    SetStyle(_style.Colored(color));
    if (std::exchange(_alpha, color.a) != color.a)
        GetNode().Redraw();
}

void Text::Changed() {
    _cache.reset();
    GetNode().Relayout();
}

Text::Cache& Text::Shape() const {
    // The language is compared on use, so a term is resolved again after a change of language
    // without being told of it. A caption that is no term keeps its cache.
    if (_cache && (!_caption.isTerm || _cache->language == Localization::GetLanguage()))
        return *_cache;
    const std::string wording = Localization::Resolve(_caption, _params);
    const std::string text = _style.upperCase ? ToUpperCase(wording) : wording;
    _cache = std::make_unique<Cache>(Cache{Localization::GetLanguage(), TextBlock(text, _tags, _style)});
    _cache->looks = HashLooks(text, _tags, _style);
    // A width of 0 sets no limit, which gives the width without wrapping.
    _cache->naturalWidth = _cache->block.Set(0).size.x;
    return *_cache;
}

Text::Cache& Text::FitToNode() const {
    const Vec2 room = GetNode().GetSize();
    Cache& cache = Shape();
    // Fits again only when the node's size has changed since the last call or the cache is new.
    if (std::exchange(cache.room, room) != room)
        cache.setting = cache.block.Fit(room);
    return cache;
}

Rect Text::GetTextRect() const {
    const Vec2 size = FitToNode().setting.size;
    const Rect rect = GetNode().GetRect();
    // The align value times one half is the share of spare width before the text: with 80 spare,
    // 0, 1 and 2 give 0, 40 and 80. Vertically the text is centred.
    return {rect.min + (rect.size - size) * Vec2{static_cast<float>(_style.align) / 2, 0.5f}, size};
}

float Text::GetFittedFontSize() const {
    return FitToNode().setting.fontSize;
}

float Text::MeasureWidth() const {
    return Shape().naturalWidth;
}

// Remembers one width, the last; asking for two in turn sets the block each time.
float Text::MeasureHeight(float width) const {
    Cache& cache = Shape();
    if (std::exchange(cache.measuredWidth, width) != width)
        cache.measuredHeight = cache.block.Set(width).size.y;
    return cache.measuredHeight;
}

// A node without a size sets no limit, so its text can reach outside the rect.
bool Text::StaysInRect() const {
    return !GetNode().GetRect().IsEmpty();
}

void Text::Draw(Painter& painter) const {
    if (_caption.text.empty() || _alpha <= 0)
        return;
    const Cache& cache = FitToNode();
    const float density = painter.GetPixelsPerUnit();
    // The height counts in sixteenths of a pixel, so that close sizes don't share a picture: 20.1
    // and 20.4 give 321 and 326.
    const TextureKey key{.content = cache.looks,
                         .width = static_cast<int>(cache.setting.size.x * density),
                         .height = static_cast<int>(cache.setting.size.y * density * 16)};
    // Taken before the texture is asked for; a different count afterwards shows that glyphs had to
    // be made.
    const std::size_t glyphs = Fonts::CountRenderedGlyphs();
    const Texture* texture =
        painter.GetTexture(key, [&] { return cache.block.Rasterize(cache.setting, density); });
    // A counter that needed new glyphs is at a size of its own: its other digits are made between frames.
    if (Fonts::CountRenderedGlyphs() != glyphs && !painter.IsPreloading())
        painter.PreloadLater(GetNode());
    if (!texture)
        return;
    const float margin = static_cast<float>(TextBlock::GetMargin(cache.setting, density)) / density;
    // The texture has a margin around the letters, so the quad starts that much before the text's
    // box. The colours are already in the picture, and the white tint adds only the alpha.
    painter.DrawQuad(texture, {GetTextRect().min - margin, texture->size / density}, kWholeTexture,
                     kWhite.WithAlpha(_alpha));
}

void Text::Preload(Painter& painter) const {
    Draw(painter);
    const std::string shown = GetText();
    // Digits, commas and points only, so a number with a sign or a unit doesn't count.
    const bool isCounter = !shown.empty() && std::ranges::all_of(shown, [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '.';
    });
    if (isCounter && _alpha > 0)
        FitToNode().block.PreloadGlyphs(FitToNode().setting, painter.GetPixelsPerUnit(), U"0123456789");
}

}  // namespace engine
