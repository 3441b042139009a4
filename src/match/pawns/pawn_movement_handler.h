#pragma once

#include <optional>

#include "match/pawns/movement_validator.h"

namespace Zuvo::Dadova {

// A pawn's place on the board and its moves. A move takes its destination at once; the roll is spent, and
// home bonus, capture and blockade follow, when the pawn is seen to arrive.
class PawnMovementHandler : public CustomBehaviour {
public:
    // The rules offer this pawn now: by its ApplicableRolls or, in its base, to move out.
    bool CanMove = false;
    std::vector<int> ApplicableRolls;
    // Left behind by a broken blockade, it sits out the rest of the roll (the blockade-break rule says). The
    // pawns of a blockade that is on offer for breaking sit out too, but may move: they are not barred.
    bool IsSittingOut() const;
    bool IsBarred() const { return IsSittingOut() && !CanMove; }

    void SetData(Pawn& pawn);
    const BoardMovementVector& GetBoardPosition() const { return _boardPosition; }
    void SetBoardPosition(const BoardMovementVector& position);
    void SetStartPoint(const BoardMovementVector& startPoint);
    void SetPawnInStart();
    // While a saved match is being restored, the arrival checks wait until the whole board stands.
    void SetPawnToSpecificPos(const BoardMovementVector& position);
    // The arrival checks.
    void SetInNewPosition();

    void SetMovement(const std::vector<int>& rolls);
    bool CanMovePawn(const std::vector<int>& rolls);
    bool CanBePerformed(int amount, const BoardMovementVector& boardPos);
    std::string GiveReasonForNotMove(const std::vector<int>& rolls);
    bool IsMoveOffered(int amount) const;
    bool IsMoveOutOffered() const;

    void OnPawnTapped(bool canShowChoicePanel);
    void Move(int amount);
    void MovePawn(int amount, bool isMoveOut);
    // Sends this pawn back to its base.
    void KillPawn();
    void ResetPawnsToBeKilled();
    // Closes the move buttons if they are this pawn's.
    void CloseChoicePanel();

private:
    void FillApplicableRolls(const std::vector<int>& rolls);
    void MakeReadyForTap();
    void MoveOn(const std::vector<BoardMovementVector>& path, int amount, bool isMoveOut);
    void OnMovementApplied();
    void AssignPosition(BoardMovementVector position, int amount, bool isMoveOut, bool canCheckForTurnOver);
    void CheckForHomeBonus();
    void SetInCell();

    BoardMovementVector _startPosition;
    BoardMovementVector _boardPosition;
    Ref<Pawn> _activePawn;
    Ref<MovementChoicePanelHandler> _movementChoicePanelHandler;
    std::optional<MovementValidator> _movementValidator;
    std::vector<Ref<IPawn>> _pawnsToBeKilled;
};

const BoardMovementVector& PositionOf(const IPawn& pawn);
int RouteIndexOf(const IPawn& pawn);
// None before the pawn has been placed.
Cell* CellOf(const IPawn& pawn);
// The first of the pawns that stands on the cell.
IPawn* FindPawnOn(const Cell* cell, const std::vector<IPawn*>& pawns);

}  // namespace Zuvo::Dadova
