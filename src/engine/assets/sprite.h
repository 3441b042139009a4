#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace engine {

// A rounded rectangle that is drawn to fit any size: panels, buttons, pills, discs and bars.
struct Box {
    // Clamped to half the shorter side, so kRound gives a pill or a disc.
    float radius = 0;
    Color top = kWhite;
    // The face shades from `top` to this; clear leaves it plain.
    Color bottom = kClear;
    float border = 0;
    Color borderColor = kClear;
    // A darker edge under the face, inside the rectangle.
    float lip = 0;
    Color lipColor = kClear;
    // The opacity of a highlight on the upper part of the face.
    float gloss = 0;
    // How far a shadow falls below the rectangle.
    float shadow = 0;
};

inline constexpr float kRound = 10000;

// A picture, as a value that is cheap to copy and compare. It is rasterised when it is first drawn.
//
//     "icons/coin"            assets/art/icons/coin.svg
//     "match/ring#f24730"     the same, with that colour for `currentColor`
//     "emoji:🦊"
class Sprite {
public:
    enum class Kind { None, Vector, Emoji, Box };

    Sprite() = default;
    // An empty name gives no sprite.
    Sprite(std::string_view name);
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const Box& box);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    Kind GetKind() const;
    const std::string& GetName() const;
    // False when its file is missing.
    bool Exists() const;
    // The size of the drawing itself, which gives its proportions.
    Vec2 GetNaturalSize() const;

    // What it is drawn from: SVG text, or an emoji's characters.
    const std::string& GetSource() const;
    const Box& GetBox() const;
    const void* GetIdentity() const { return _data; }

private:
    struct Data;
    static Data& Intern(std::string_view name);
    const Data& Load() const;

    Data* _data = nullptr;
};

}  // namespace engine
