/*
 * Plays the effect for earned XP: a star appears at a starting point, flies to the local profile
 * and gives way to a text with the amount. FXManager picks the start and creates a fresh
 * StarMovement for each call. Fly then runs the steps in sequence as one task and destroys its own
 * object at the end, so an instance serves a single showing.
 */
#include "screens/match/fx_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/text.h"
#include "match/board/pawn_points.h"
#include "match/lookup.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kEntryTime = 2.4f, kTextTime = 1;
constexpr float kEndScale = 0.6f, kFlightSpin = 720;

}  // namespace

void StarMovement::StarAnimation(const std::string& amount, Node& target) {
    StartTask(Fly(amount, target));
}

// Takes the amount by value because the task outlives the caller's string. The target must still
// exist after kEntryTime, when its position is read; it is read once, so a target that moves later
// is not followed.
Task StarMovement::Fly(std::string amount, Ref<Node> target) {
    animator->Play(clip);
    co_await Seconds(kEntryTime);
    // Switched off before the flight, so that the clip and the flight do not both pose the star.
    animator->SetEnabled(false);
    const Vec2 from = GetNode().GetWorldPosition();
    const Vec2 to = target->GetWorldPosition();
    for (Tween tween(1 / speed); tween.Next(); co_await NextFrame()) {
        const float t = tween.GetProgress();
        GetNode().SetWorldPosition(Lerp(from, to, t));
        // Halfway, at t = 0.5, the scale is 0.8 and the rotation 360.
        star->SetScale(Lerp(1.0f, kEndScale, t)).SetRotation(kFlightSpin * t);
    }
    star->SetActive(false);
    text->SetText("+" + amount + "XP");
    text->GetNode().SetActive(true);
    textAnimator->Play(textAnimclip);
    co_await Seconds(kTextTime);
    Destroy(this);
}

void FXManager::ShowXPAnimation(const std::string& amount, std::optional<Vec2> start) {
    if (!start) {
        const std::optional<ComponentId> local = SeatList().GetLocalPlayerId();
        // Without a local player, the star starts at this manager's own node.
        start = (local ? OfColor<PawnHomePoint>(*local).GetNode() : GetNode()).GetWorldPosition();
    }
    Instantiate(xpAnimationTemplate, {*start, 0, GetNode()}).StarAnimation(amount, *localProfile);
}

}  // namespace Zuvo::Dadova
