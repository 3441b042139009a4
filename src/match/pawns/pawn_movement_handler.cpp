/*
 * Keeps a pawn's logical position apart from its picture and drives its moves from offer to
 * arrival. SetMovement filters the rolls and offers the pawn; a tap goes to the active seat, and
 * Move takes the new cell, starts the motion and saves. When the motion reports back,
 * AssignPosition spends the roll, runs the arrival checks and lets the dice decide about the turn.
 * SetData has to come first, since it supplies the pawn, the choice panel and the validator that
 * the rest relies on.
 */
#include "match/pawns/pawn_movement_handler.h"

#include "core/event_manager.h"
#include "core/wallet/data_manager.h"
#include "engine/input/collider.h"
#include "match/board/cell.h"
#include "match/captures/blockade_handler.h"
#include "match/captures/kill_handler.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/match_events.h"
#include "match/pawns/movement_choice_panel_handler.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_look.h"
#include "match/pawns/pawn_motion.h"
#include "match/rules/bonus_rules.h"
#include "match/rules/doublet_rules.h"
#include "match/seats/base_player_manager.h"
#include "match/seats/seat_panel.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kHomeXp = 10;

}  // namespace

void PawnMovementHandler::SetData(Pawn& pawn) {
    _activePawn = pawn;
    _movementChoicePanelHandler = OfColor<MovementChoicePanelHandler>(pawn.GetColorId());
    _movementChoicePanelHandler->ResetPawns();
    _movementValidator.emplace(pawn.GetColorId());
    _boardPosition = {};
}

void PawnMovementHandler::SetBoardPosition(const BoardMovementVector& position) {
    // The old cell is released while _boardPosition still names it; after the assignment below it
    // could no longer be found. A pawn not yet placed has no cell to release.
    if (Cell* cell = _boardPosition.GetTargetCell()) {
        cell->FreeCell(GetNode());
        InScene<BlockadeHandler>().ClearBlockade(*_activePawn);
    }
    _boardPosition = position;
    _boardPosition.GetTargetCell()->AddPawnTransform(GetNode());
}

void PawnMovementHandler::SetStartPoint(const BoardMovementVector& startPoint) {
    _startPosition = startPoint;
    _startPosition.SetData(_activePawn->GetColorId());
}

void PawnMovementHandler::SetPawnInStart() {
    SetBoardPosition(_startPosition);
    SetInCell();
}

void PawnMovementHandler::SetPawnToSpecificPos(const BoardMovementVector& position) {
    SetBoardPosition(position);
    if (SeatList().IsMatchRunning())
        SetInNewPosition();
    else
        SetInCell();
}

void PawnMovementHandler::SetMovement(const std::vector<int>& rolls) {
    FillApplicableRolls(rolls);
    MakeReadyForTap();
}

// Refills ApplicableRolls as a side effect but leaves CanMove alone, so it asks without offering.
bool PawnMovementHandler::CanMovePawn(const std::vector<int>& rolls) {
    FillApplicableRolls(rolls);
    return !ApplicableRolls.empty();
}

bool PawnMovementHandler::CanBePerformed(int amount, const BoardMovementVector& boardPos) {
    return _movementValidator->CanBePerformed(amount, boardPos);
}

// Keeps order and duplicates: a doublet of 4 and 4 gives two entries, which OnPawnTapped
// recognises as a single choice.
void PawnMovementHandler::FillApplicableRolls(const std::vector<int>& rolls) {
    ApplicableRolls.clear();
    for (const int roll : rolls) {
        if (CanBePerformed(roll, _boardPosition))
            ApplicableRolls.push_back(roll);
    }
}

bool PawnMovementHandler::IsSittingOut() const {
    const Ref<BlockadeBreakRule> rule = FindObjFromLibrary<BlockadeBreakRule>();
    // Without a rule object in the library, no pawn sits out.
    return _activePawn && rule && rule->IsSittingOut(*_activePawn);
}

void PawnMovementHandler::MakeReadyForTap() {
    CanMove = !ApplicableRolls.empty() && !IsSittingOut();
    if (CanMove)
        ActiveSeat().MakePawnReadyForTap(*_activePawn, ApplicableRolls);
}

// Gives the reason for the first refused roll, even if a later roll could be played.
std::string PawnMovementHandler::GiveReasonForNotMove(const std::vector<int>& rolls) {
    for (const int roll : rolls) {
        if (std::string reason = _movementValidator->GiveCanNotPerformeReason(roll, _boardPosition);
            !reason.empty())
            return reason;
    }
    return {};
}

bool PawnMovementHandler::IsMoveOffered(int amount) const {
    return CanMove && std::ranges::count(ApplicableRolls, amount) > 0;
}

bool PawnMovementHandler::IsMoveOutOffered() const {
    return CanMove && _boardPosition.IsStart();
}

// The move goes through the active seat, which in a team match need not be the seat of the pawn's colour.
void PawnMovementHandler::OnPawnTapped(bool canShowChoicePanel) {
    if (!CanMove)
        return;
    IPlayer& seat = ActiveSeat();
    seat.GetPlayerUI()->StopUndoTimer(false);
    if (_boardPosition.IsStart())
        return seat.MoveOut(*_activePawn);
    // Relies on MakeReadyForTap, which sets CanMove only for a non-empty list.
    const int first = ApplicableRolls.front();
    if (IsBonus(first)) {
        // The path cannot be empty here, because the roll passed the validator and so has its full
        // length.
        Cell* target =
            _movementValidator->CreateCurrentMovementPath(first, _boardPosition).back().GetTargetCell();
        _movementChoicePanelHandler->SetMovementChoicePanel(*_activePawn, ApplicableRolls, *target);
    } else if (first == ApplicableRolls.back()) {
        // One roll, or a doublet such as {4, 4}, leaves nothing to choose and moves at once. {3,
        // 5} needs the panel.
        seat.Move(*_activePawn, first);
    } else if (canShowChoicePanel) {
        _movementChoicePanelHandler->SetMovementChoicePanel(*_activePawn, ApplicableRolls);
    }
}

// Saving comes last, when the pawn already holds its new position and the dice know that the move
// has started.
void PawnMovementHandler::Move(int amount) {
    MovePawn(amount, false);
    InScene<DiceRoller>().OnMoveStarted(amount);
    OnMovementApplied();
    SeatList().SaveGamePlayData(amount);
    SeatList().SaveCurrentRolls(amount);
}

void PawnMovementHandler::MovePawn(int amount, bool isMoveOut) {
    // Raised before the position changes, so listeners still find the pawn on its old cell. A move
    // out is announced as 0.
    MatchEvents::Get().onMove.Raise(*_activePawn, isMoveOut ? 0 : amount);
    // A copy, because the validator reuses its own vector for the next path it makes.
    const std::vector<BoardMovementVector> path =
        _movementValidator->CreateCurrentMovementPath(amount, _boardPosition);
    MoveOn(path, amount, isMoveOut);
    ActiveSeat().SetRecentlyMovedPawn(&*_activePawn);
    CanMove = false;
}

// The pawn stands on its new cell at once, for the rules, while its picture is still on the way.
void PawnMovementHandler::MoveOn(const std::vector<BoardMovementVector>& path, int amount, bool isMoveOut) {
    // Needs a non-empty path, whose last entry becomes the pawn's position.
    SetBoardPosition(path.back());
    InScene<IPawnMotion>().MoveOnPath(*_activePawn, path, Bind(*this, &PawnMovementHandler::AssignPosition),
                                      amount, isMoveOut);
}

void PawnMovementHandler::OnMovementApplied() {
    InScene<BlockadeBreakRule>().OnMovementApplied(*_activePawn);
    ActiveSeat().DeselectAllPawns();
    ActiveSeat().GetPlayerUI()->DisableSpentDice();
    _movementChoicePanelHandler->HidePanel();
}

// The last argument is the motion's `completed` flag. A move cut short by a newer one still spends
// its roll and gets its arrival checks, but leaves the turn-over check to the newer move.
void PawnMovementHandler::AssignPosition(BoardMovementVector, int amount, bool isMoveOut,
                                         bool canCheckForTurnOver) {
    auto& diceRoller = InScene<DiceRoller>();
    if (!isMoveOut)
        diceRoller.OnRollUsed(amount);
    SetInNewPosition();
    if (canCheckForTurnOver)
        diceRoller.CheckForTurnOver(_activePawn->GetColorId().stringId);
}

// Captures come before blockades: KillPawn changes the captured pawn's position at once, so the
// cell is already free of it when a blockade is looked for. Settling the pawns in the cell comes
// last, when its occupants are known.
void PawnMovementHandler::SetInNewPosition() {
    CheckForHomeBonus();
    InScene<KillHandler>().CheckForKill(*_activePawn);
    InScene<BlockadeHandler>().FormBlockade(*_activePawn);
    SetInCell();
}

void PawnMovementHandler::CheckForHomeBonus() {
    // The arrival checks can run again for a pawn already at home, for example after a restore;
    // the flag limits the bonus to one until Init clears it.
    if (!_boardPosition.IsHome() || _activePawn->isHomeBonusAdded)
        return;
    _activePawn->isHomeBonusAdded = true;
    _activePawn->GetPawnUI().CelebrateHome();
    InScene<HomeBonusRule>().AddHomeBonus();
    // The bonus is for every seat, while the event and the experience points concern the local
    // player only.
    if (!SeatList().IsLocalPlayer(_activePawn->GetColorId().stringId))
        return;
    EventManager::RaiseOnPawnReachHome();
    if (!MatchSettings().isFriendlyMatch)
        Wallet().AddInGameXp(kHomeXp);
}

void PawnMovementHandler::KillPawn() {
    // Built forward from the base and then reversed. With the base at index 0 and the pawn at 5,
    // the path 1 to 5 becomes 5, 4, 3, 2, 1, and the base is added as the last stop. This must
    // precede SetBoardPosition, which overwrites the index being read.
    std::vector<BoardMovementVector> way =
        _movementValidator->CreateCurrentMovementPath(_boardPosition.GetCurrentIndex(), _startPosition);
    std::ranges::reverse(way);
    way.push_back(_startPosition);
    SetBoardPosition(_startPosition);
    // It lies under its captor for a while, and must not take the taps meant for that one.
    _activePawn->tapArea->SetEnabled(false);
    // The rules see the pawn in its base from now on; SetInCell turns its tap area back on once
    // the picture gets there.
    InScene<IPawnMotion>().KillPawnEffect(*_activePawn, std::move(way),
                                          Bind(*this, &PawnMovementHandler::SetInCell));
}

void PawnMovementHandler::SetInCell() {
    _activePawn->tapArea->SetEnabled(true);
    _boardPosition.GetTargetCell()->SetPawnTransform();
}

void PawnMovementHandler::ResetPawnsToBeKilled() {
    for (const auto& pawn : _pawnsToBeKilled)
        pawn->GetPawnUI().SetSkull(false, _activePawn->GetColorId().stringId);
}

void PawnMovementHandler::CloseChoicePanel() {
    // The panel belongs to the colour, not the pawn, so deselecting one pawn must not close the
    // buttons of another. Before SetData there is no panel yet.
    if (_movementChoicePanelHandler && _movementChoicePanelHandler->IsOpenFor(*_activePawn))
        _movementChoicePanelHandler->HidePanel();
}

const BoardMovementVector& PositionOf(const IPawn& pawn) {
    return pawn.GetPawnMovementHandler().GetBoardPosition();
}

int RouteIndexOf(const IPawn& pawn) {
    return PositionOf(pawn).GetCurrentIndex();
}

Cell* CellOf(const IPawn& pawn) {
    return PositionOf(pawn).GetTargetCell();
}

// Both pawns of a blockade match, and the one earlier in the list is returned. Null means that
// none stands there.
IPawn* FindPawnOn(const Cell* cell, const std::vector<IPawn*>& pawns) {
    const auto found = std::ranges::find_if(pawns, [cell](IPawn* pawn) { return CellOf(*pawn) == cell; });
    return found == pawns.end() ? nullptr : *found;
}

}  // namespace Zuvo::Dadova
