#pragma once

#include "engine/math/color.h"

namespace engine {

enum class Font { Black, Bold };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    // The most: a text that does not fit its node shrinks until it does.
    float size = 40;
    Color color = kWhite;
    Font font = Font::Black;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    // The outline's thickness and how far a copy of it drops below, as shares of the size.
    float outline = 0;
    float drop = 0;
    Color outlineColor = kBlack;
    bool upperCase = false;

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Aligned(TextAlign value) const { return With(&TextStyle::align, value); }
    constexpr TextStyle Wrapped(bool value = true) const { return With(&TextStyle::wrap, value); }
    bool operator==(const TextStyle&) const = default;

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
};

}  // namespace engine
