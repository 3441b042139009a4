/*
 * Numbers a colour's route and converts between route indices and cells. Fill comes before
 * SetData, because it replaces the entries with new ones that have no colour yet.
 */
#include "match/board/player_path.h"

#include "match/board/cell.h"
#include "match/board/pawn_points.h"
#include "match/lookup.h"

namespace Zuvo::Dadova {

void PlayerPath::Fill() {
    _pathVectors.clear();
    // The length before each insertion is the new entry's index, so the first cell gets 0.
    for (const auto& cell : Path)
        _pathVectors.emplace_back(GetLength(), *cell);
}

void PlayerPath::SetData() {
    _pawnHomePoint = OfColor<PawnHomePoint>(id);
    for (BoardMovementVector& vector : _pathVectors)
        vector.SetData(id);
}

BoardMovementVector PlayerPath::GetPathVectorAt(int index) const {
    // With 70 cells, 69 is the last one and 70 already means home.
    return index >= 0 && index < GetLength() ? _pathVectors[index] : _pawnHomePoint->GetEmptyPosition();
}

int PlayerPath::GetIndex(const Cell* cell) const {
    const auto found = std::ranges::find(_pathVectors, cell, &BoardMovementVector::GetTargetCell);
    return found == _pathVectors.end() ? -1 : found->GetCurrentIndex();
}

void PlayerPath::InitAllCell() {
    for (const auto& cell : Path)
        cell->ClearPawnTransform();
}

}  // namespace Zuvo::Dadova
