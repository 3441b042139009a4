#pragma once

#include <optional>
#include <string>

#include "core/behaviour.h"
#include "core/shell/overlays.h"
#include "engine/math/vec.h"

namespace Zuvo::Dadova {

// A star that rises from the board, flies to the player's picture and there shows the XP earned.
class StarMovement : public CustomBehaviour {
public:
    Ref<Animator> animator;
    Ref<Animator> textAnimator;
    std::string clip;
    std::string textAnimclip;
    Ref<Node> star;
    // The share of the flight that passes in a second.
    float speed = 1;
    Ref<Text> text;
    // Where Test flies to.
    Ref<Node> end;

    void StarAnimation(const std::string& amount, Node& target);
    void Test() { StarAnimation("10", *end); }

private:
    Task Fly(std::string amount, Ref<Node> target);
};

// The effects of a match that are not the board's own.
class FXManager : public CustomBehaviour, public IXpAnimation {
public:
    Template<StarMovement> xpAnimationTemplate;
    Ref<Node> localProfile;

    // Without a start, the star rises from the local player's home.
    void ShowXPAnimation(const std::string& amount, std::optional<Vec2> start) override;
};

}  // namespace Zuvo::Dadova
