#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"
#include "engine/text/text_style.h"

namespace Zuvo::Dadova {

// The colour of a button, by what it does.
enum class Tone { Go, Calm, Danger, Gold, Gem, Frame, Orange, Muted };

namespace kit {

constexpr Color kGroundTop = Color::Rgb(0x5133c4);
constexpr Color kGroundBottom = Color::Rgb(0x1d1055);
constexpr Color kFrame = Color::Rgb(0x7a5cf0);
constexpr Color kPanel = Color::Rgb(0xfffaf0);
constexpr Color kPanelShade = Color::Rgb(0xffeacb);
constexpr Color kWell = Color::Rgb(0xe9d8b8);
constexpr Color kInk = Color::Rgb(0x241554);
constexpr Color kSoftInk = Color::Rgb(0x62529e);
constexpr Color kLilac = Color::Rgb(0xcfc3ff);
constexpr Color kNight = Color::Rgb(0x150a40);
constexpr Color kGold = Color::Rgb(0xffb517);
constexpr Color kSunny = Color::Rgb(0xffd43b);
constexpr Color kGo = Color::Rgb(0x1bc750);
constexpr Color kCalm = Color::Rgb(0x1997ff);
constexpr Color kDanger = Color::Rgb(0xf24730);
constexpr Color kGem = Color::Rgb(0xe23fd0);

// White outlined lettering, for the ground and for buttons.
constexpr TextStyle kOutlined{.size = 48, .outline = 0.085f, .drop = 0.07f, .outlineColor = kInk};
constexpr TextStyle kTitle = kOutlined.Sized(60);
// A quiet note on the ground.
constexpr TextStyle kNote{.size = 34, .color = kLilac, .font = Font::Bold};
// On a cream panel: a figure or a name, the heading of a choice, and running text.
constexpr TextStyle kStrong{.size = 52, .color = kInk};
constexpr TextStyle kHeading{.size = 40, .color = kSoftInk};
constexpr TextStyle kBody{.size = 42, .color = kInk, .font = Font::Bold, .wrap = true};

// Sorting layers. Screens and popups are on kUiLayer, in tree order.
constexpr int kBoardLayer = -1, kUiLayer = 0, kEffectsLayer = 1, kToastLayer = 2, kLoaderLayer = 3,
              kAdLayer = 4;

constexpr float kGap = 28;
constexpr float kButtonHeight = 132;
constexpr float kIconButtonSide = 108;
// What Home's bars cover at the top and the bottom of a page.
constexpr float kTopBarHeight = 150, kTabBarHeight = 190;

Color GetColor(Tone tone);
// The face of a button or a tile: shaded, with a lip and a gloss.
Sprite Face(Color color, float radius = 36);
Sprite Face(Tone tone, float radius = 36);
// A flat rounded shape.
Sprite Flat(Color color, float radius = 36);

}  // namespace kit
}  // namespace Zuvo::Dadova
