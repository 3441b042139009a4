/*
 * Holds a colour as four float channels; its operations return a new colour and leave the source
 * alone. Nothing here clamps, so a channel can leave its range until ToByte brings it back.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Channels from 0 to 1; white unless set.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        // Bits above the lowest 24 are masked away, so alpha comes only from the second argument.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    // "#rrggbb" or "#rrggbbaa", with or without the "#".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Lighter(float amount) const {
        // Goes that share of the way to white: 0.4 with an amount of 0.5 becomes 0.7.
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }
    constexpr Color Darker(float amount) const {
        return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
    }
    // What a disabled control makes of this colour.
    Color ToGrey() const;
    // "#rrggbb".
    std::string ToHex() const;

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White without alpha, so a fade to kWhite changes only the alpha and does not darken on the way.
inline constexpr Color kClear{1, 1, 1, 0};

Color Lerp(const Color& from, const Color& to, float t);
std::uint8_t ToByte(float channel);

}  // namespace engine
