/*
 * Moves pawns over the board in tasks. MoveOnPath stores the one current move in _movement, and
 * RunMovement hops it cell by cell, then clears _movement and reports the arrival. KillPawnEffect
 * runs beside it: one shared effect node, and for each captured pawn its own return task, kept in
 * _returns. IsMoving looks at _movement alone, so a returning pawn does not count.
 * StopAllMovement, also run on a disconnect, drops everything without calling a completion.
 */
#include "screens/match/movement_fx.h"

#include "core/event_manager.h"
#include "engine/animation/tween.h"
#include "engine/math/curve.h"
#include "match/board/cell.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "match/seats/base_player_manager.h"
#include "screens/match/pawn_ui.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kKillEffectTime = 1;
constexpr float kHopGrowth = 0.5f;
constexpr float kHopHeight = 0.22f * kWorldUnit;

Node& NodeOfPawn(IPawn& pawn) {
    return pawn.GetCustomBehaviour().GetNode();
}

Vec2 PlaceOf(const BoardMovementVector& position) {
    return position.GetTargetCell()->GetNode().GetWorldPosition();
}

}  // namespace

void MovementFX::OnEnable() {
    EventManager::onDisconnect->Subscribe(Bind(*this, &MovementFX::StopAllMovement));
}

void MovementFX::OnDisable() {
    EventManager::onDisconnect->Unsubscribe(Bind(*this, &MovementFX::StopAllMovement));
}

// The path must not be empty, as its last entry is handed to the arrival callback. A move still
// running is cut short: its callback gets false as the last argument, where a finished move gets
// true, and its pawn is left where the hop had brought it.
void MovementFX::MoveOnPath(IPawn& pawn, Path targetPos, Arrival onMovementComplete, int amount,
                            bool isMoveOut) {
    // Emptied before the callback runs, so that the callback finds no move in progress and cannot
    // cut the same one twice.
    if (const std::optional<Movement> cut = std::exchange(_movement, std::nullopt)) {
        StopTask(_movementCo);
        Land(*cut);
        cut->onComplete(cut->path.back(), cut->amount, cut->isMoveOut, false);
    }
    // A quick player can bring a pawn out again before it is back in its base.
    StopTask(_returns[&pawn]);
    _movement = Movement{pawn, std::move(targetPos), std::move(onMovementComplete), amount, isMoveOut};
    ActiveSeat().DeSelectPawns();
    _movementCo = StartTask(RunMovement());
}

Task MovementFX::RunMovement() {
    // A copy, because _movement is reset before the callback and the path are last used.
    const Movement movement = *_movement;
    const Ref<IPlayer> seat = ActiveSeat();
    seat->PauseTurnTimer();
    const int cells = std::ssize(movement.path);
    IPawnLook& look = movement.pawn->GetPawnUI();
    // The look is touched again only while the pawn exists, which the loop and Land both check.
    look.SetShown(true);  // it hides for a moment after a capture
    look.SetSortingLayers(true);
    look.SetReverseCountUi(IsBonus(cells));
    for (int i = 0; i < cells && movement.pawn; ++i) {
        // A path of five cells counts down 5, 4, 3, 2, 1.
        look.SetNumber(cells - i);
        PlaySound(SFXType::TokenMove);
        co_await Hop(movement.pawn, movement.path[i].GetTargetCell());
    }
    Land(movement);
    // Reset before the callback, so that a move started from it is not taken for an interruption
    // of this one.
    _movement.reset();
    // If the turn has passed to another seat meanwhile, or the seat is gone, neither the timer nor
    // the callback is touched.
    if (!seat || seat != SeatList().GetActivePlayer())
        co_return;
    seat->ResumeTurnTimer();
    movement.onComplete(movement.path.back(), movement.amount, movement.isMoveOut, true);
}

void MovementFX::Land(const Movement& movement) {
    if (!movement.pawn)
        return;
    movement.pawn->GetPawnUI().SetReverseCountUi(false);
    movement.pawn->GetPawnUI().SetSortingLayers(false);
}

// Scales from the pawn's present size towards 1, so a pawn cut off in mid-hop recovers on its next
// one. The arch is added on top: at 1 it lifts the pawn by kHopHeight and enlarges it by 0.5. The
// cell's position is read on each frame, so a shifted board is followed.
Task MovementFX::Hop(Ref<IPawn> pawn, Ref<Cell> cell) {
    const Vec2 from = NodeOfPawn(*pawn).GetWorldPosition();
    const float fromScale = NodeOfPawn(*pawn).GetScale().x;
    for (Tween tween(jumpMovementFxSpeed); pawn && tween.Next(); co_await NextFrame()) {
        const float t = tween.GetProgress();
        const float arch = Ease::Arch(t);
        const Vec2 ground = Lerp(from, cell->GetNode().GetWorldPosition(), t);
        NodeOfPawn(*pawn).SetWorldPosition(ground - Vec2{0, kHopHeight * arch});
        NodeOfPawn(*pawn).SetScale(Lerp(fromScale, 1.0f, t) + kHopGrowth * arch);
    }
}

// A second capture restarts the shared effect at the new place but leaves the return of another
// pawn running. An earlier return of the same pawn is stopped, and its completion is not called.
void MovementFX::KillPawnEffect(IPawn& pawn, Path way, Action onMovementComplete) {
    ActiveSeat().DeSelectPawns();
    StopTask(_killEffectCo);
    _killEffectCo = StartTask(ShowKillEffect(pawn));
    StopTask(_returns[&pawn]);
    _returns[&pawn] = StartTask(Return(pawn, std::move(way), std::move(onMovementComplete)));
}

Task MovementFX::ShowKillEffect(Ref<IPawn> pawn) {
    killEffect->SetActive(false).SetWorldPosition(NodeOfPawn(*pawn).GetWorldPosition()).SetActive(true);
    co_await Seconds(kKillEffectTime);
    killEffect->SetActive(false);
}

// The slide is timed as a whole, since a cell can take less than a frame.
Task MovementFX::Return(Ref<IPawn> pawn, Path way, Action onComplete) {
    // Waits as long as the effect shows, so that the slide begins when it ends.
    co_await Seconds(kKillEffectTime);
    if (!pawn)
        co_return;
    pawn->GetPawnUI().SetSortingLayers(true);
    const Vec2 start = NodeOfPawn(*pawn).GetWorldPosition();
    const int cells = std::ssize(way);
    for (Tween tween(smoothMovementFxSpeed * cells); pawn && tween.Next(); co_await NextFrame()) {
        // With ten cells the slide takes 0.5 seconds at the default speed. At progress 0.34,
        // travelled is 3.4, so the pawn is 0.4 of the way from way[2] to way[3].
        const float travelled = tween.GetProgress() * cells;
        // At progress 1, travelled equals cells; the clamp keeps the last index valid and the
        // fraction becomes 1, which puts the pawn exactly on the last cell.
        const int next = std::min(static_cast<int>(travelled), cells - 1);
        const Vec2 from = next == 0 ? start : PlaceOf(way[next - 1]);
        NodeOfPawn(*pawn).SetWorldPosition(Lerp(from, PlaceOf(way[next]), travelled - next));
    }
    if (pawn)
        pawn->GetPawnUI().SetSortingLayers(false);
    onComplete();
}

void MovementFX::StopAllMovement() {
    StopAllTasks();
    _movement.reset();
    _returns.clear();
    // The task that would have hidden the effect has just been stopped.
    killEffect->SetActive(false);
}

}  // namespace Zuvo::Dadova
