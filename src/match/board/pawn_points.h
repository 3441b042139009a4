#pragma once

#include <vector>

#include "match/board/board_movement_vector.h"

namespace Zuvo::Dadova {

// Four slots, one for each pawn of a colour.
class PawnPoint : public CustomBehaviour {
public:
    std::vector<BoardMovementVector> initialPointDatas;

    void SetData(const ComponentId& colorId);
    // Has no cell when every slot is taken.
    BoardMovementVector GetEmptyPosition() const;
    bool Contains(const Cell* cell) const;
};

// A colour's base.
class PawnStartPoint : public CustomBehaviour {
public:
    Ref<PawnPoint> pawnPoint;

    void Init();
    void SetData() { pawnPoint->SetData(id); }
    // Puts the colour's pawns into the base and, in a resumed match, on to their saved places.
    void ArrangePawnsOfPlayer();
    bool IsStartCell(const Cell* cell) const { return pawnPoint->Contains(cell); }

private:
    void Restore(const BasePlayer& seat, const GamePlayData& saved);
};

class PawnHomePoint : public CustomBehaviour {
public:
    Ref<PawnPoint> pawnPoint;

    void Init() { SetData(); }
    void SetData() { pawnPoint->SetData(id); }
    bool IsHomeCell(const Cell* cell) const { return pawnPoint->Contains(cell); }
    BoardMovementVector GetEmptyPosition() const { return pawnPoint->GetEmptyPosition(); }
};

// A colour's home column.
class SafeArea : public CustomBehaviour {
public:
    std::vector<Ref<Cell>> cells;

    bool IsSafeCell(const Cell* cell) const;
};

}  // namespace Zuvo::Dadova
