#pragma once

#include "core/components/ui_perfect_fill.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"

namespace Zuvo::Dadova {

// What the screens of this folder share.

struct FillBarParts {
    Node& node;
    UIPerfectFill& fill;
    Image& image;
    Text& label;
};
FillBarParts AddFillBar(Node& parent, std::string name, Vec2 size, Tone tone);
Sprite FillBarSprite(Tone tone);

// A golden star with a level's number, which it returns.
Text& AddLevelStar(Node& parent, float side);

struct LayeredPicture {
    Node& node;
    Image& base;
    Image& picture;
};
// A dice, or a token on its pawn.
LayeredPicture AddLayeredPicture(Node& parent, std::string name, float side);

// A green disc with a tick.
Node& AddTick(Node& parent, std::string name, float side);
// The red note of a price that the player cannot pay.
Text& AddShortageNote(Node& parent);
// The column of a page of "Home", between its two bars.
Node& AddPageColumn(Node& page);

constexpr TextStyle Capitals(TextStyle style) {
    style.upperCase = true;
    return style;
}

// The share of the stretch from `from` to `to` that a clip's progress has covered.
constexpr float Phase(float t, float from, float to) {
    return Clamp01((t - from) / (to - from));
}

void AddChestInfoPopup(Node& popups, int gemsPerHour);
void AddChestReveal(Node& popups);
void AddLevelPopup(Node& popups);

}  // namespace Zuvo::Dadova
