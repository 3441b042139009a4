/*
 * Converts colours to and from hex text, greys them and blends them channel by channel.
 */
#include "engine/math/color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/math/vec.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so stopping short of the end
    // means bad text. Eight digits just fit 32 bits.
    if (std::from_chars(text.data(), end, value, 16).ptr != end)
        return std::nullopt;
    // For "ff000080" the shift leaves ff0000, and the low byte gives an alpha of 128/255.
    return text.size() == 6 ? Rgb(value) : Rgb(value >> 8, (value & 255) / 255.f);
}

Color Color::ToGrey() const {
    // A little lifted and a little violet, so that it sits well on our ground and on our panels.
    const float light = 0.1f + 0.86f * (0.3f * r + 0.55f * g + 0.15f * b);
    // White gives a light of 0.96, and 1.08 times that passes 1, hence the clamp.
    return {light, light * 0.98f, Clamp01(light * 1.08f), a};
}

std::string Color::ToHex() const {
    return fmt::format("#{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b));
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace engine
