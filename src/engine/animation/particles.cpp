/*
 * Draws a burst or a stream of particles without storing any of them. Play rewinds the clock and
 * numbers the run, and OnUpdate advances the clock and asks for a redraw. Draw then works out
 * every particle afresh from its index, the clock and the run's number.
 */
#include "engine/animation/particles.h"

#include <cmath>
#include <random>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite_raster.h"
#include "engine/math/curve.h"

namespace engine {

Particles::Particles(ParticleStyle style) : _style(std::move(style)) {
    if (!_style.sprite.Exists())
        Log::Error("Missing art: " + _style.sprite.GetName());
    SetUpdating(false);
}

void Particles::Play() {
    _elapsed = 0;
    _playing = true;
    ++_plays;
    SetUpdating(true);
}

void Particles::Stop() {
    // This last redraw takes the remaining particles off the screen.
    if (std::exchange(_playing, false))
        GetNode().Redraw();
    SetUpdating(false);
}

void Particles::OnEnable() {
    if (_style.playOnEnable)
        Play();
}

void Particles::OnUpdate() {
    _elapsed += Time::Delta();
    GetNode().Redraw();
    if (!_style.loop && _elapsed >= _style.lifetime)
        Stop();
}

void Particles::Draw(Painter& painter) const {
    painter.SetAdditive(_style.additive);
    for (int index = 0; _playing && index < _style.count; ++index)
        DrawParticle(painter, index);
}

void Particles::DrawParticle(Painter& painter, int index) const {
    // In a loop, births are spread over one lifetime: of 16 particles, number 4 starts 4/16 = 0.25
    // of a life late, and is below 0 until then.
    const float lives =
        _elapsed / _style.lifetime - (_style.loop ? static_cast<float>(index) / _style.count : 0);
    if (lives < 0)
        return;
    // The whole part of `lives` counts rebirths. The seed thus stays the same through one life,
    // which keeps the particle on its path from frame to frame, and changes with the next life or
    // run.
    const unsigned seed =
        (index + 1) * 2654435761u ^ (static_cast<unsigned>(lives) * 977 + _plays) * 2246822519u;
    std::minstd_rand source(seed ^ seed >> 15);
    // Values depend on the order of the draws, so a draw added in between changes all the later
    // ones.
    const auto draw = [&](float from, float to) { return std::uniform_real_distribution(from, to)(source); };

    // A draw of 0.8 ends the life at 0.8 of its turn; the particle stays hidden for the rest.
    const float life = std::fmod(lives, 1.f) / draw(0.7f, 1);
    if (life >= 1)
        return;
    const float age = life * _style.lifetime;
    const float heading = _style.direction + _style.spread * draw(-0.5f, 0.5f);
    const float reach =
        draw(_style.speed.x, _style.speed.y) * (_style.drag ? Ease::Out(life) * _style.lifetime / 2 : age);
    const Vec2 birthplace = _style.area * Vec2{draw(-1, 1), draw(-1, 1)};
    const Vec2 center = GetNode().GetRect().GetCenter() + birthplace + Rotate({0, -reach}, heading) +
                        Vec2{0, _style.gravity * age * age / 2};
    const float width = draw(_style.size.x, _style.size.y) * Ease::Out(life * 6) * (1 - 0.4f * life);
    const float turn = _style.spin * (draw(-1, 1) * age + index);
    Color color = _style.colors[index % _style.colors.size()] * _startColor;
    // Opaque for two thirds of its life, then fading to nothing.
    color.a *= Clamp01((1 - life) * 3);

    const Vec2 shape = _style.sprite.GetNaturalSize() / _style.sprite.GetNaturalSize().x;
    // Asked for at the top of the size range, not at each particle's own width.
    const Texture* texture = GetSpriteTexture(painter, _style.sprite, shape * _style.size.y);
    const auto corner = [&](Vec2 uv) {
        return Vertex{center + Rotate((uv - 0.5f) * shape * width, turn), uv, color};
    };
    const Vertex quad[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    painter.DrawFan(texture, quad);
}

}  // namespace engine
