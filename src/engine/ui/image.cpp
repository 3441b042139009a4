/*
 * Draws a sprite into its node's rectangle by one of four routes: box, tiles, nine-slice or
 * picture. DrawAs picks the route and each fetches a texture for the size it needs, except for a
 * flat box, which needs none. Preload runs the same drawing code for the current and later
 * sprites, so what it prepares matches what Draw will ask for.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite_raster.h"

namespace engine {
namespace {

void CheckExists(const Sprite& sprite) {
    if (sprite && !sprite.Exists())
        Log::Error("Missing art: " + sprite.GetName());
}

Rect GetPart(const Rect& whole, const Rect& share) {
    return {whole.min + whole.size * share.min, whole.size * share.size};
}

// A fan from the centre to points on the edge, one at every corner that the sweep passes.
void DrawSweep(Painter& painter, const Texture* texture, const Rect& rect, const Rect& uv, float amount,
               Color color) {
    std::vector<Vertex> fan;
    const auto add = [&](Vec2 share) {
        fan.push_back({rect.min + rect.size * share, uv.min + uv.size * share, color});
    };
    add(Anchor::Center);
    // The loop overshoots by one step and clamps it, so the fan ends exactly at the fill: 0.3
    // gives points at 0, 45, 90 and 108 degrees.
    for (float degrees = 0; degrees < amount * 360 + 45; degrees += 45) {
        const Vec2 ray = Rotate({0, -1}, std::min(degrees, amount * 360));
        // Dividing by the larger component moves the point from a circle onto the square's edge;
        // at 45 degrees it lands on the corner.
        add(Anchor::Center + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    }
    painter.DrawFan(texture, fan);
}

void DrawFilled(Painter& painter, const Texture* texture, const Rect& rect, const Rect& uv, FillMode mode,
                float amount, Color color) {
    if (amount >= 1)
        return painter.DrawQuad(texture, rect, uv, color);
    if (mode == FillMode::Radial)
        return DrawSweep(painter, texture, rect, uv, amount, color);
    // The same share is cut from the rectangle and the texture, so the picture is cropped and not
    // squeezed. A vertical fill of 0.25 keeps the lowest quarter.
    const Rect share =
        mode == FillMode::Horizontal ? Rect{{0, 0}, {amount, 1}} : Rect{{0, 1 - amount}, {1, amount}};
    painter.DrawQuad(texture, GetPart(rect, share), GetPart(uv, share), color);
}

// Keeps the corners, `corner` large on screen and `cornerUv` in the texture, and stretches the rest.
void DrawSliced(Painter& painter, const Texture* texture, const Rect& rect, Vec2 corner, Vec2 cornerUv,
                Color color) {
    // A corner of zero height makes the top and bottom rows empty, which leaves three full-height
    // columns, as DrawBox uses for bars.
    const Vec2 places[] = {rect.min, rect.min + corner, rect.GetMax() - corner, rect.GetMax()};
    const Vec2 uvs[] = {{0, 0}, cornerUv, 1.f - cornerUv, {1, 1}};
    const auto cell = [](const Vec2* cuts, int column, int row) {
        const Vec2 from{cuts[column].x, cuts[row].y};
        return Rect{from, Vec2{cuts[column + 1].x, cuts[row + 1].y} - from};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part = cell(places, column, row);
            if (!part.IsEmpty())
                painter.DrawQuad(texture, part, cell(uvs, column, row), color, Snap::Edges);
        }
    }
}

// Such a box is one flat colour with square corners, so DrawBox fills it without a texture.
bool IsPlain(const Box& box) {
    return box.radius <= 0 && box.bottom == kClear && box.border + box.lip + box.gloss + box.shadow <= 0;
}

}  // namespace

Image::Image(Sprite sprite, Color color) : _sprite(sprite), _color(color) {
    CheckExists(sprite);
}

Image& Image::SetSprite(Sprite sprite) {
    if (sprite != _sprite)
        CheckExists(sprite);
    return Change(_sprite, sprite);
}

void Image::Draw(Painter& painter) const {
    DrawAs(painter, _sprite);
}

void Image::Preload(Painter& painter) const {
    const auto makeAll = [&] {
        DrawAs(painter, _sprite);
        for (const Sprite& sprite : _laterSprites)
            DrawAs(painter, sprite);
    };
    makeAll();
    if (_preloadGrowth > 1)
        painter.PreloadGrown(_preloadGrowth, makeAll);
}

void Image::DrawAs(Painter& painter, const Sprite& sprite) const {
    const Rect rect = GetNode().GetRect();
    if (!sprite || rect.IsEmpty() || _color.a <= 0 || _fillAmount <= 0)
        return;
    // Set for every image drawn, or the mode of the one before would carry over.
    painter.SetAdditive(_additive);
    if (sprite.GetKind() == Sprite::Kind::Box)
        return DrawBox(painter, sprite, rect);
    if (_fit == ImageFit::Tile)
        return DrawTiles(painter, sprite, rect);
    if (_fit == ImageFit::NineSlice)
        return DrawNineSlice(painter, sprite, rect);
    DrawPicture(painter, sprite, rect);
}

void Image::DrawBox(Painter& painter, const Sprite& sprite, Rect rect) const {
    const Box& box = sprite.GetBox();
    if (IsPlain(box))
        return DrawFilled(painter, nullptr, rect, kWholeTexture, _fillMode, _fillAmount, box.top * _color);

    // A bar keeps its round end as it fills.
    const bool isBar = _fillMode == FillMode::Horizontal;
    // Never narrower than the bar is high, unless the whole bar is: 200 by 20 at 5% is drawn 20
    // wide, not 10. The width now carries the fill, so DrawFilled gets 1 below.
    if (isBar)
        rect.size.x = std::max(rect.size.x * _fillAmount, std::min(rect.size.x, rect.size.y));

    // Only the two ends need pixels of their own; what lies between them is stretched.
    const float density = painter.GetPixelsPerUnit();
    // With 2 pixels per unit and ends of 10 units, this is 21 pixels and the texture 23 units
    // wide. Longer bars with the same ends ask for that same width, however full they are.
    const float endPixels = std::ceil(GetBoxEndWidth(box, rect.size) * density) + 1;
    const float slicedWidth = (2 * endPixels + 4) / density;
    const bool sliced = isBar && rect.size.x > slicedWidth;
    const Texture* texture =
        GetSpriteTexture(painter, sprite, {sliced ? slicedWidth : rect.size.x, rect.size.y});
    if (!texture)
        return;
    // The texture is requested without the shadow's height but drawn over it as well.
    rect.size.y += box.shadow;
    if (sliced)
        DrawSliced(painter, texture, rect, {endPixels / density, 0}, {endPixels / texture->size.x, 0},
                   _color);
    else
        DrawFilled(painter, texture, rect, kWholeTexture, _fillMode, isBar ? 1 : _fillAmount, _color);
}

void Image::DrawPicture(Painter& painter, const Sprite& sprite, Rect rect) const {
    // A 100 by 50 drawing in a 200 by 200 node becomes 200 by 100 and centred with Contain. Cover
    // scales it to 400 by 200 and shows the middle half of its width. Stretch keeps the rectangle
    // and takes only the sharpness from `size`.
    const Vec2 natural = sprite.GetNaturalSize();
    const Vec2 ratio = rect.size / natural;
    const Vec2 size =
        natural * (_fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    Rect uv = kWholeTexture;
    if (_fit == ImageFit::Contain)
        rect = {rect.GetCenter() - size * 0.5f, size};
    if (_fit == ImageFit::Cover)
        uv = {(1.f - rect.size / size) * 0.5f, rect.size / size};
    const Vec2 sharpSize = _soft && natural.x < size.x ? natural : size;
    if (const Texture* texture = GetSpriteTexture(painter, sprite, sharpSize, _mask))
        DrawFilled(painter, texture, rect, uv, _fillMode, _fillAmount, _color);
}

void Image::DrawTiles(Painter& painter, const Sprite& sprite, const Rect& rect) const {
    const Vec2 natural = sprite.GetNaturalSize();
    const Vec2 tile = _fitLength > 0 ? natural * (_fitLength / natural.x) : natural;
    const Texture* texture = GetSpriteTexture(painter, sprite, tile);
    if (!texture)
        return;
    // Tiles at the right and bottom are cut off with their texture share: a width of 250 with
    // tiles of 100 ends in half a tile. The fill amount does not crop tiles.
    for (float y = 0; y < rect.size.y; y += tile.y) {
        for (float x = 0; x < rect.size.x; x += tile.x) {
            const Rect part = Rect{rect.min + Vec2{x, y}, tile}.Intersect(rect);
            painter.DrawQuad(texture, part, {{0, 0}, part.size / tile}, _color, Snap::Edges);
        }
    }
}

void Image::DrawNineSlice(Painter& painter, const Sprite& sprite, const Rect& rect) const {
    const Vec2 natural = sprite.GetNaturalSize();
    // On screen the border shrinks to half the shorter side, so that opposite corners never
    // overlap, while its share of the texture stays whole. A border of 30 in a node 40 high is
    // drawn 20 large.
    const float corner = std::min({_fitLength, rect.size.x / 2, rect.size.y / 2});
    if (const Texture* texture = GetSpriteTexture(painter, sprite, natural))
        DrawSliced(painter, texture, rect, Vec2(corner), _fitLength / natural, _color);
}

}  // namespace engine
