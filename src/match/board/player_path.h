#pragma once

#include <vector>

#include "match/board/board_movement_vector.h"

namespace Zuvo::Dadova {

// One colour's route: the shared track from its exit cell, then its home column.
class PlayerPath : public CustomBehaviour {
public:
    std::vector<Ref<Cell>> Path;

    // Numbers the cells of Path.
    void Fill();
    void SetData();
    int GetLength() const { return std::ssize(_pathVectors); }
    // Any index off the route gives the first free home slot.
    BoardMovementVector GetPathVectorAt(int index) const;
    // -1 for a cell that is not on this route.
    int GetIndex(const Cell* cell) const;
    void InitAllCell();

private:
    std::vector<BoardMovementVector> _pathVectors;
    Ref<PawnHomePoint> _pawnHomePoint;
};

}  // namespace Zuvo::Dadova
