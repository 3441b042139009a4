#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/draw/graphic.h"

namespace engine {

// Lengths are in the node's units. A pair is a range from which each particle draws its value.
struct ParticleStyle {
    Sprite sprite;
    int count = 16;
    // Particles are born again for as long as the effect plays, instead of all at once.
    bool loop = false;
    float lifetime = 0.8f;
    Vec2 size{24, 48};
    Vec2 speed{200, 500};
    // Degrees clockwise from straight up, and the width of the cone around that.
    float direction = 0;
    float spread = 360;
    // Half the size of the area in which they are born.
    Vec2 area{};
    float gravity = 0;
    // Particles slow down to rest over their life.
    bool drag = true;
    // The most degrees a second, either way.
    float spin = 180;
    // Each takes one of these, times the start colour.
    std::vector<Color> colors{kWhite};
    bool additive = false;
    bool playOnEnable = true;
};

// Sparks and confetti. A particle's place is a function of time, so nothing is simulated between draws,
// and the game's random source is left alone.
class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle style);

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    void SetStartColor(Color color) { _startColor = color; }
    Color GetStartColor() const { return _startColor; }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void Draw(Painter& painter) const override;
    bool StaysInRect() const override { return false; }

private:
    void DrawParticle(Painter& painter, int index) const;

    ParticleStyle _style;
    Color _startColor;
    float _elapsed = 0;
    unsigned _plays = 0;
    bool _playing = false;
};

}  // namespace engine
