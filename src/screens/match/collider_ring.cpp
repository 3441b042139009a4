/*
 * Shifts a pawn's tap area away from the movable pawns crowding it, and passes taps to the active
 * seat. SetPawn must come before SetRing and OnMouseUp, which dereference the pawn.
 */
#include "screens/match/collider_ring.h"

#include <cmath>

#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/i_player.h"

namespace Zuvo::Dadova {
namespace {

// In world units.
constexpr float kCrowdedWithin = 0.7f, kLevelWithin = 0.1f, kNudge = 0.2f;

Vec2 PlaceOf(IPawn& pawn) {
    return pawn.GetCustomBehaviour().GetNode().GetWorldPosition() / kWorldUnit;
}

// Beyond 0.1 the shift is a full 0.2, so -0.25 gives -0.2; nearer the middle it shrinks in
// proportion, so 0.05 gives 0.01.
float Nudge(float fromMiddle) {
    return kNudge * kWorldUnit *
           (std::abs(fromMiddle) <= kLevelWithin ? fromMiddle : std::copysign(1.0f, fromMiddle));
}

}  // namespace

void ColliderRing::SetPawn(IPawn& pawn) {
    _activePawn = pawn;
}

void ColliderRing::SetTappable(bool isTappable) {
    GetNode().SetActive(isTappable);
}

void ColliderRing::SetRing() {
    const Vec2 own = PlaceOf(*_activePawn);
    Vec2 sum = own;
    float count = 1;
    for (IPawn* other : Pawn::GetOtherPawns(*_activePawn)) {
        const Vec2 apart = PlaceOf(*other) - own;
        if (other->GetPawnMovementHandler().CanMove &&
            std::max(std::abs(apart.x), std::abs(apart.y)) <= kCrowdedWithin) {
            sum += own + apart;
            ++count;
        }
    }
    // The count includes the pawn itself, so it is never zero, and a lone pawn gets no shift.
    const Vec2 fromMiddle = PositionOf(*_activePawn).IsStart() ? Vec2{} : own - sum / count;
    GetNode().SetPosition({Nudge(fromMiddle.x), Nudge(fromMiddle.y)});
}

void ColliderRing::OnMouseUp() {
    ActiveSeat().OnPawnTapped(*_activePawn);
}

}  // namespace Zuvo::Dadova
