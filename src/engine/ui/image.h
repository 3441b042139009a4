#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/draw/graphic.h"

namespace engine {

// How a drawing meets its node's rectangle. A Box always takes the rectangle as it is.
enum class ImageFit { Contain, Cover, Stretch, Tile, NineSlice };

// Which part a fill amount below 1 leaves: from the left, from the bottom, or clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };

// Shows a sprite; with none, nothing.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color color = kWhite);

    Sprite GetSprite() const { return _sprite; }
    // A sprite whose file is missing is logged as an error.
    Image& SetSprite(Sprite sprite);
    // Multiplies the picture.
    Color GetColor() const { return _color; }
    Image& SetColor(Color color) { return Change(_color, color); }
    Image& SetAlpha(float alpha) { return SetColor(_color.WithAlpha(alpha)); }
    // `length` is the width of a tile, or of the nine-slice border in the drawing's own units.
    Image& SetFit(ImageFit fit, float length = 0) { return Change(_fit, fit).Change(_fitLength, length); }
    float GetFillAmount() const { return _fillAmount; }
    Image& SetFillAmount(float amount) { return Change(_fillAmount, Clamp01(amount)); }
    Image& SetFillMode(FillMode mode) { return Change(_fillMode, mode); }
    // Shows only what the mask covers. Box{.radius = kRound} is a round mask.
    Image& SetMask(Sprite mask) { return Change(_mask, mask); }
    // Adds its light to what lies beneath, for glows.
    Image& SetAdditive(bool additive) { return Change(_additive, additive); }

    // Rasterises the picture no larger than its own size and stretches it: for light, which has no edges to
    // blur.
    Image& SetSoft(bool soft) { return Change(_soft, soft); }

    // Pictures that it may be given later, such as a tray's lit and dark looks: they are made ahead of time
    // with its own.
    Image& SetLaterSprites(std::vector<Sprite> sprites) {
        _laterSprites = std::move(sprites);
        return *this;
    }
    // For a node that grows for a moment, such as a pawn in its hop: its pictures are made ahead of time
    // also as sharp as that growth needs.
    Image& SetPreloadGrowth(float growth) {
        _preloadGrowth = growth;
        return *this;
    }

    void Draw(Painter& painter) const override;
    void Preload(Painter& painter) const override;

private:
    template <class T>
    Image& Change(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            GetNode().Redraw();
        return *this;
    }

    void DrawAs(Painter& painter, const Sprite& sprite) const;
    void DrawBox(Painter& painter, const Sprite& sprite, Rect rect) const;
    void DrawPicture(Painter& painter, const Sprite& sprite, Rect rect) const;
    void DrawTiles(Painter& painter, const Sprite& sprite, const Rect& rect) const;
    void DrawNineSlice(Painter& painter, const Sprite& sprite, const Rect& rect) const;

    Sprite _sprite;
    std::vector<Sprite> _laterSprites;
    float _preloadGrowth = 1;
    Sprite _mask;
    Color _color;
    ImageFit _fit = ImageFit::Contain;
    float _fitLength = 0;
    FillMode _fillMode = FillMode::Horizontal;
    float _fillAmount = 1;
    bool _additive = false;
    bool _soft = false;
};

}  // namespace engine
