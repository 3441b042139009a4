/*
 * Turns a colour or a tone into the Box sprites that the kit paints with. A tone first becomes a
 * colour in GetColor, and from that one colour Face derives the gradient and the lip, so a button
 * changes its whole look by its tone alone.
 */
#include "scenes/kit/theme.h"

namespace Zuvo::Dadova::kit {

Color GetColor(Tone tone) {
    switch (tone) {
        case Tone::Go:
            return kGo;
        case Tone::Calm:
            return kCalm;
        case Tone::Danger:
            return kDanger;
        case Tone::Gold:
            return kGold;
        case Tone::Gem:
            return kGem;
        case Tone::Frame:
            return kFrame;
        case Tone::Orange:
            return Color::Rgb(0xff8a1e);
        case Tone::Muted:
            return Color::Rgb(0xaea5c8);
    }
    // Reached only by a value outside the enumerators, since each named tone returns above.
    return kFrame;
}

Sprite Face(Color color, float radius) {
    return Box{.radius = radius,
               .top = color.Lighter(0.24f),
               .bottom = color,
               .lip = 12,
               .lipColor = Lerp(color, kInk, 0.45f),
               .gloss = 0.22f,
               .shadow = 7};
}

Sprite Face(Tone tone, float radius) {
    return Face(GetColor(tone), radius);
}

Sprite Flat(Color color, float radius) {
    return Box{.radius = radius, .top = color};
}

}  // namespace Zuvo::Dadova::kit
