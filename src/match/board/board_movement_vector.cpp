/*
 * Answers questions about one place on a colour's way by asking that colour's home and base
 * points, the board and the blockade handler. SetData has to bind the colour first, since most of
 * the queries look it up.
 */
#include "match/board/board_movement_vector.h"

#include "match/board/board.h"
#include "match/board/cell.h"
#include "match/board/pawn_points.h"
#include "match/captures/blockade_handler.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"

namespace Zuvo::Dadova {

BoardMovementVector::BoardMovementVector(int currentIndex, Cell& targetCell)
    : _currentIndex(currentIndex), _targetCell(targetCell) {}

Cell* BoardMovementVector::GetTargetCell() const {
    return _targetCell.Get();
}

bool BoardMovementVector::IsHome() const {
    // A place without a cell, such as a full home gives, is answered before any lookup by colour.
    return _targetCell && OfColor<PawnHomePoint>(_colorId).IsHomeCell(GetTargetCell());
}

bool BoardMovementVector::IsStart() const {
    return _targetCell && OfColor<PawnStartPoint>(_colorId).IsStartCell(GetTargetCell());
}

bool BoardMovementVector::IsBlockade() const {
    return InScene<BlockadeHandler>().IsBlockade(GetTargetCell());
}

bool BoardMovementVector::IsLandingOnEnemyOccupiedSafetySpace() const {
    return InScene<Board>().IsSafetySpace(GetTargetCell()) && MatchSettings().gameMode == GameMode::Classic &&
           FindPawnOn(GetTargetCell(), Pawn::GetOtherPlayersPawns(_colorId));
}

bool BoardMovementVector::operator==(const BoardMovementVector& other) const {
    // The colour counts too: the same cell and index bound to two colours are different places.
    return _currentIndex == other._currentIndex && GetTargetCell() == other.GetTargetCell() &&
           _colorId.stringId == other._colorId.stringId;
}

}  // namespace Zuvo::Dadova
