/*
 * Receives a pawn's taps and passes them to the active seat, or answers with the reason the pawn
 * is stuck. Making a pawn ready and deselecting it keep its look, its tap area and its movement
 * handler in step. The flights work in two stages: a planning call stores the middle and end
 * points, and Fly then runs a task that moves the node along them.
 */
#include "match/pawns/pawn.h"

#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "match/dice/dice_roller.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "match/pawns/pawn_look.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kFlightTime = 0.6f;
constexpr float kEntrySide = 10 * kWorldUnit, kEntryOvershoot = 2 * kWorldUnit;
constexpr float kExitEdge = 20 * kWorldUnit, kExitBackswing = 5 * kWorldUnit;

float SideOf(float coordinate) {
    return coordinate < 0 ? -1 : 1;
}

}  // namespace

void Pawn::Init(const ComponentId& colorId, const PawnSpriteData& pawnSpriteData) {
    SetId(colorId);
    isHomeBonusAdded = false;
    pawnUi->Init(pawnSpriteData);
    pawnMovementHandler->SetData(*this);
    colliderRing->SetPawn(*this);
}

void Pawn::OnMouseUp() {
    BasePlayerManager& seats = SeatList();
    IPlayer* active = seats.GetActivePlayer();
    if (!active)
        return;
    if (pawnMovementHandler->CanMove)
        return active->OnPawnTapped(*this);
    // Another seat's dice say nothing about this pawn.
    const auto local = seats.GetLocalPlayerId();
    // The toast is only for the local player on their own turn, and only for a pawn of the colour
    // their seat is playing now.
    if (!local || local->stringId != active->GetColorId().stringId ||
        active->GetPlayedColorId().stringId != id.stringId)
        return;
    const std::string reason =
        pawnMovementHandler->GiveReasonForNotMove(InScene<DiceRoller>().GetUnspentRolls(kNoRoll));
    if (!reason.empty())
        ShowToast(reason);
}

void Pawn::PlaceTapArea() {
    colliderRing->SetRing();
}

void Pawn::MakeReadyForTap(const std::vector<int>& rolls) {
    pawnUi->SetMoveAmountsText(rolls);
    pawnUi->ToggleHighlight(true);
    // The two pawns of a blockade stand almost on each other: one label speaks for the cell.
    const Cell* cell = CellOf(*this);
    // Whichever pawn of the pair is made ready second gives up its label. The null test on the
    // cell keeps two unplaced pawns from counting as a pair.
    for (IPawn* other : GetOtherPawns(*this)) {
        if (cell && CellOf(*other) == cell && other->GetPawnUI().IsShowingAmounts())
            pawnUi->HideAmounts();
    }
    colliderRing->SetTappable(true);
}

// Sets CanMove directly: the validator refuses every roll in the base, so ApplicableRolls could
// not signal this offer.
void Pawn::MakeReadyForTapOnStartPos() {
    pawnMovementHandler->CanMove = true;
    pawnUi->ToggleHighlightOnStartPos(true);
    pawnUi->SetMoveOutAmountsText();
    colliderRing->SetTappable(true);
}

void Pawn::DeSelectPawn() {
    pawnUi->ToggleHighlight(false);
    colliderRing->SetTappable(false);
    pawnMovementHandler->CanMove = false;
    pawnMovementHandler->ResetPawnsToBeKilled();
    pawnMovementHandler->ApplicableRolls.clear();
    pawnMovementHandler->CloseChoicePanel();
}

void Pawn::PlayBlockedPS() {
    blockedPS->Play();
}

std::vector<IPawn*> Pawn::GetAllPawns() {
    std::vector<IPawn*> pawns;
    for (const BasePlayer* seat : SeatList().GetSeats()) {
        for (const auto& pawn : seat->GetOwnPawns())
            pawns.push_back(&*pawn);
    }
    return pawns;
}

std::vector<IPawn*> Pawn::GetOtherPlayersPawns(const ComponentId& colorId) {
    std::vector<IPawn*> pawns = GetAllPawns();
    std::erase_if(pawns, [&](IPawn* pawn) { return pawn->GetColorId().stringId == colorId.stringId; });
    return pawns;
}

std::vector<IPawn*> Pawn::GetOtherPawns(const IPawn& pawn) {
    std::vector<IPawn*> pawns = GetAllPawns();
    std::erase_if(pawns, [&](IPawn* other) {
        return other == &pawn || other->GetColorId().stringId != pawn.GetColorId().stringId;
    });
    return pawns;
}

// Call once before each flight: it moves the node to the side, so a second call would take that
// spot as the target. In world units, a target at x = 3 gives a start at 10 and a middle point at
// 1, which pulls the pawn slightly past its place before it settles.
void Pawn::PawnInAnimationData() {
    _targetPos = GetNode().GetPosition();
    const float side = SideOf(_targetPos.x);
    _midPos = {_targetPos.x - side * kEntryOvershoot, _targetPos.y};
    GetNode().SetPosition({side * kEntrySide, _targetPos.y});
}

// Leaves by the nearer edge in y, with 0 counting as positive. From y = 4 units the middle point
// is -1 and the target 20, so the pawn swings back before it shoots out.
void Pawn::PawnOutAnimationData() {
    const Vec2 from = GetNode().GetPosition();
    const float edge = SideOf(from.y);
    _targetPos = {from.x, edge * kExitEdge};
    _midPos = {from.x, from.y - edge * kExitBackswing};
}

void Pawn::Fly() {
    // Two flights at once would both write the node's position.
    StopTask(_flight);
    _flight = StartTask(FlyToTarget());
}

Task Pawn::FlyToTarget() {
    const Vec2 start = GetNode().GetPosition();
    for (Tween tween(kFlightTime); tween.Next(); co_await NextFrame()) {
        const float t = tween.GetProgress();
        // A quadratic curve through _midPos, except that the outer blend follows animationCurve
        // while the inner two run evenly with time.
        GetNode().SetPosition(
            Lerp(Lerp(start, _midPos, t), Lerp(_midPos, _targetPos, t), Clamp01(animationCurve.Evaluate(t))));
    }
    // Lands exactly on the target, whatever the progress of the last frame drawn.
    GetNode().SetPosition(_targetPos);
}

}  // namespace Zuvo::Dadova
