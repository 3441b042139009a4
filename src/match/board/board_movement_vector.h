#pragma once

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// A place on one colour's way: a cell and its route index, which is -1 in the base and the route's length
// at home.
class BoardMovementVector {
public:
    BoardMovementVector() = default;
    BoardMovementVector(int currentIndex, Cell& targetCell);

    // Binds the colour that the queries below are answered for.
    void SetData(const ComponentId& colorId) { _colorId = colorId; }

    int GetCurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index) { _currentIndex = index; }
    Cell* GetTargetCell() const;

    bool IsHome() const;
    bool IsStart() const;
    bool IsBlockade() const;
    // Only the Classic variant keeps a pawn off a safety space that another colour holds.
    bool IsLandingOnEnemyOccupiedSafetySpace() const;

    bool operator==(const BoardMovementVector& other) const;

private:
    int _currentIndex = 0;
    Ref<Cell> _targetCell;
    ComponentId _colorId;
};

}  // namespace Zuvo::Dadova
