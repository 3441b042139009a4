/*
 * Turns a sprite into a texture at the pixel size that the painter's scale calls for. When the
 * painter needs the picture made, it is rasterised by kind: vector sources go through SDL_image's
 * SVG loader, emoji through Fonts, and boxes are first written out as SVG text, layer by layer,
 * and then take the vector path. A mask is rasterised to the same pixels and applied before the
 * bitmap is handed over.
 */
#include "engine/draw/sprite_raster.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/text/fonts.h"

namespace engine {
namespace {

constexpr float kLargestTexture = 4096;
constexpr float kGlossInset = 10, kGlossShare = 0.42f, kTallestGloss = 76;
constexpr Color kShadow = Color::Rgb(0x0c0528, 0.3f);

// Caps the corners at half the width and half the height without the lip: radius 40 on a 100 by 60
// box with a lip of 8 gives min(40, 50, 26) = 26.
float GetRadius(const Box& box, Vec2 size) {
    return std::min({box.radius, size.x / 2, (size.y - box.lip) / 2});
}

std::string Paint(std::string_view what, std::string_view opacity, const Color& color) {
    return fmt::format(R"({}="{}" {}="{}")", what, color.ToHex(), opacity, color.a);
}

std::string Fill(const Color& color) {
    return Paint("fill", "fill-opacity", color);
}

// Insets can push the radius below zero or the height below nothing; the inner max keeps the upper
// bound at 0 or more, as std::clamp needs its bounds in order.
std::string RoundRect(const Rect& rect, float radius, const std::string& paint) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{:.3f}" {}/>)", rect.min.x,
                       rect.min.y, rect.size.x, rect.size.y,
                       std::clamp(radius, 0.f, std::max(0.f, rect.size.y / 2)), paint);
}

std::string DrawFace(const Box& box, const Rect& face, float radius) {
    if (box.bottom == kClear)
        return RoundRect(face, radius, Fill(box.top));
    // The gradient is given in user space, so its stops lie exactly on the face's top and bottom
    // edges. The fixed id is enough because each box is an SVG document of its own.
    return fmt::format(
               R"(<linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{}" y2="{}">)"
               R"(<stop offset="0" {}/><stop offset="1" {}/></linearGradient>)",
               face.min.y, face.GetMax().y, Paint("stop-color", "stop-opacity", box.top),
               Paint("stop-color", "stop-opacity", box.bottom)) +
           RoundRect(face, radius, "fill=\"url(#face)\"");
}

std::string DrawGloss(const Box& box, const Rect& face, float radius) {
    // On a face 120 high the inset is 10 and the gloss 50.4 high; from about 181 up, the height
    // stays at 76.
    const float inset = std::min(kGlossInset, face.size.y / 12);
    Rect gloss = face.Expand(-inset);
    gloss.size.y = std::min(face.size.y * kGlossShare, kTallestGloss);
    // A flatter shape has tighter corners, which must still stay inside the face's.
    const float glossRadius = std::min(radius - inset, gloss.size.y / 2);
    // Continuing with a face 120 high and radius 40: 30 is left after the inset, the gloss can
    // only have 25.2, and the difference of 4.8 moves each side in by about 3. Without flattening
    // the indent is 0.
    const float indent = (radius - inset - glossRadius) * 0.62f;
    gloss.min.x += indent;
    gloss.size.x -= 2 * indent;
    return RoundRect(gloss, glossRadius, Fill(kWhite.WithAlpha(box.gloss)));
}

std::string DrawBox(const Box& box, Vec2 size, Vec2 pixels) {
    const float radius = GetRadius(box, size);
    const Rect face{{0, 0}, {size.x, size.y - box.lip}};
    // The scale fits the box and the shadow below it into the picture, so all that follows is in
    // units. SVG paints in document order, hence shadow, lip, face, border and gloss are appended
    // from back to front.
    std::string svg = fmt::format(R"svg(<svg width="{}" height="{}"><g transform="scale({:.6f} {:.6f})">)svg",
                                  pixels.x, pixels.y, pixels.x / size.x, pixels.y / (size.y + box.shadow));
    if (box.shadow > 0)
        svg += RoundRect({{0, box.shadow}, size}, radius, Fill(kShadow));
    if (box.lip > 0)
        svg += RoundRect({{0, box.lip}, face.size}, radius, Fill(box.lipColor));
    // The face ends under the middle of the border, so that neither shows past the other.
    const Rect inner = face.Expand(-box.border / 2);
    svg += DrawFace(box, inner, radius - box.border / 2);
    if (box.border > 0) {
        // A stroke is centred on its outline: with a border of 4, the rectangle inset by 2 is
        // stroked from the box's edge to 4 units in.
        svg += RoundRect(inner, radius - box.border / 2,
                         fmt::format(R"(fill="none" stroke-width="{}" {})", box.border,
                                     Paint("stroke", "stroke-opacity", box.borderColor)));
    }
    if (box.gloss > 0)
        svg += DrawGloss(box, face.Expand(-box.border), radius - box.border);
    return svg + "</g></svg>";
}

Bitmap RasterizeSvg(const std::string& svg, int width, int height) {
    if (svg.empty())
        return {};
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    return Bitmap::FromSurface(surface);
}

Bitmap Rasterize(const Sprite& sprite, Vec2 size, int width, int height) {
    switch (sprite.GetKind()) {
        case Sprite::Kind::Vector:
            return RasterizeSvg(sprite.GetSource(), width, height);
        case Sprite::Kind::Emoji:
            return Fonts::RenderEmoji(sprite.GetSource(), width, height);
        case Sprite::Kind::Box:
            // The svg tag already states the wanted pixels; zeros make SDL_image keep that size.
            return RasterizeSvg(DrawBox(sprite.GetBox(), size, {width, height}), 0, 0);
        default:
            return {};
    }
}

}  // namespace

const Texture* GetSpriteTexture(Painter& painter, const Sprite& sprite, Vec2 size, const Sprite& mask) {
    Vec2 pixels = (size + Vec2{0, sprite.GetBox().shadow}) * painter.GetPixelsPerUnit();
    // One factor for both sides keeps the proportions: 8192 by 1024 becomes 4096 by 512.
    pixels *= std::min(1.f, kLargestTexture / std::max(pixels.x, pixels.y));
    const int width = std::max(1, static_cast<int>(std::lround(pixels.x)));
    const int height = std::max(1, static_cast<int>(std::lround(pixels.y)));
    // A box's borders are in units, so the same pixels can stand for two different boxes.
    const std::size_t units =
        sprite.GetKind() == Sprite::Kind::Box ? static_cast<std::size_t>(size.y * 16) : 0;
    // The mask's identity is in the key, so one sprite under two masks gets two textures. A box's
    // height counts in sixteenths of a unit: 12.5 gives 200.
    return painter.GetTexture({sprite.GetIdentity(), mask.GetIdentity(), units, width, height}, [&] {
        // The mask follows the size that the bitmap really has, which need not be the one asked
        // for.
        Bitmap bitmap = Rasterize(sprite, size, width, height);
        if (mask)
            bitmap.ApplyMask(Rasterize(mask, size, bitmap.width, bitmap.height));
        return bitmap;
    });
}

// Takes the gloss inset at its largest: a capped radius of 12 with a border of 4 gives 12 without
// gloss and 14 with it.
float GetBoxEndWidth(const Box& box, Vec2 size) {
    return std::max(GetRadius(box, size), box.border + (box.gloss > 0 ? kGlossInset : 0));
}

}  // namespace engine
