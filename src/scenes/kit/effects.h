#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/math/curve.h"
#include "scenes/kit/widgets.h"

// Each of these plays whenever its node turns active, and then comes to rest, so that a screen that is
// left alone costs nothing to draw.
namespace Zuvo::Dadova::kit {

// Golden stars that burst from the parent's centre to about `reach`.
Particles& Sparkles(Node& parent, float reach = 260);
// Paper that rains over the whole parent.
Particles& Confetti(Node& parent);
// A slowly turning sunburst behind a prize. Add it before the prize.
Image& Rays(Node& parent, float side, Color color = kSunny);

// These animate a node that you have.
Animator& PopIn(Node& node, float delay = 0);
// Swells a few times to catch the eye; kForever for something that waits on the player.
Animator& Pulse(Node& node, int beats = 3);
// Turns for as long as it is shown.
Animator& Spin(Node& node, float secondsPerTurn = 1);

// Four hopping dots, for a wait.
Node& BusyDots(Node& parent, std::string name = "Busy");
// Two dice over the game's name, about 760 by 440.
Node& Logo(Node& parent);

}  // namespace Zuvo::Dadova::kit
