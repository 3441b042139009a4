/*
 * Makes a template that puts an emote's picture on a parent and gives it an animator with one clip
 * for each entry of a table of moves. An entry pairs the clip's name with a function from progress
 * t to a pose, and the clip writes that pose to the node. Poses depend on t alone, so a clip
 * leaves nothing behind for the next one to undo.
 */
#include "scenes/inventory/emote.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/math/curve.h"
#include "scenes/kit/widgets.h"

namespace Zuvo::Dadova {

namespace {

constexpr float kEmoteTime = 1.8f;

// A pose, with the position in shares of the emote's height.
struct Pose {
    // Negative y is up: -0.24 lifts an emote 148 high by about 36.
    Vec2 shift{};
    Vec2 scale{1, 1};
    float degrees = 0;
};

// Swings that swell from rest and die away again.
float Wave(float t, float swings) {
    // The arch is multiplied by 4 and clamped, so the swings have full strength through most of
    // the clip and fade near both ends.
    return std::sin(t * swings * 2 * kPi) * Clamp01(4 * Ease::Arch(t));
}

float Hop(float t, float hops) {
    // Stays between 0 and 1 and touches 0 between hops. A whole number of hops ends the clip on
    // the ground.
    return std::abs(std::sin(t * hops * kPi));
}

Vec2 Squash(float amount) {
    return {1 + amount, 1 - amount};
}

constexpr std::pair<const char*, Pose (*)(float)> kMoves[] = {
    {"Giggle",
     [](float t) {
         return Pose{{0, -0.07f * Hop(t, 10)}, Squash(0.05f * Wave(t, 10)), 14 * Wave(t, 2)};
     }},
    {"Bounce",
     [](float t) {
         return Pose{{0, -0.24f * Hop(t, 4)}, Squash(-0.1f * Hop(t, 4)), 8 * Wave(t, 2)};
     }},
    {"Sob",
     [](float t) {
         return Pose{{0, 0.06f * Hop(t, 7)}, Squash(0.12f * Hop(t, 7))};
     }},
    {"Shake",
     [](float t) {
         return Pose{{0.07f * Wave(t, 14), 0}, Vec2(1 + 0.2f * Ease::Arch(t)), 4 * Wave(t, 11)};
     }},
    {"Sway",
     [](float t) {
         return Pose{{0.1f * Wave(t, 2), 0}, {1, 1}, 20 * Wave(t, 2)};
     }},
    {"Pulse",
     [](float t) {
         // Squaring the hop sharpens the beat: halfway up, the scale is 1.06 instead of 1.13.
         return Pose{{}, Vec2(1 + 0.25f * Hop(t, 5) * Hop(t, 5))};
     }},
    {"Float",
     [](float t) {
         return Pose{{0.08f * Wave(t, 1), -0.16f * Hop(t, 2)}, {1, 1}, -12 * Wave(t, 1)};
     }},
    {"Spin",
     [](float t) {
         // Two full turns, so the emote ends upright.
         return Pose{{}, Vec2(1 + 0.2f * Ease::Arch(t)), 720 * Ease::InOut(t)};
     }},
};

}  // namespace

Template<Animator> EmoteTemplate(Sprite picture) {
    return [picture](Node& parent) -> Animator& {
        Node& node = parent.AddChild("Emote").Fill();
        node.Add<Image>(picture);
        Animator& animator = node.Add<Animator>();
        for (const auto& [name, move] : kMoves) {
            // The name from the structured binding is captured through a copy, as C++17 does not
            // let a lambda capture such a binding directly.
            animator.AddClip({name, kEmoteTime, [move = move](Node& emote, float t) {
                                  const Pose pose = move(t);
                                  emote.SetPosition(pose.shift * emote.GetSize().y)
                                      .SetScale(pose.scale)
                                      .SetRotation(pose.degrees);
                              }});
        }
        return animator;
    };
}

}  // namespace Zuvo::Dadova
