#pragma once

#include "engine/assets/sprite.h"

namespace engine {

class Painter;
struct Texture;

// The sprite at the sharpness that `size` units need; null when it cannot be drawn.
// A box's texture is taller than `size` by its shadow.
const Texture* GetSpriteTexture(Painter& painter, const Sprite& sprite, Vec2 size, const Sprite& mask = {});

// How far in from its left and right edges a box of this size still changes.
float GetBoxEndWidth(const Box& box, Vec2 size);

}  // namespace engine
