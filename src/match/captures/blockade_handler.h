#pragma once

#include <set>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// Keeps track of the cells where two pawns stand together, which no pawn may pass or land on.
class BlockadeHandler : public CustomBehaviour {
public:
    Ref<Node> blockedToolTip;

    void FormBlockade(IPawn& pawn);
    // The same without the fanfare, for a blockade that stood when the match was saved.
    void RestoreBlockade(IPawn& pawn) { Record(pawn); }
    // The pawn is about to leave its cell.
    void ClearBlockade(IPawn& pawn);
    void RemoveBlockade(Cell& cell);
    void ClearBloacked();

    bool IsBlockade(const Cell* cell) const { return _blockadeCells.contains(cell); }
    // A blockade of two colours.
    bool IsDistictBlockade(const Cell* cell) const { return _distinctBlockadeCells.contains(cell); }

    static bool IsOnCell(const Cell* cell, IPawn& otherPawn);
    bool IsPawnInHome(const ComponentId& colorId, const Cell* cell) const;
    bool IsPawnInSafeArea(const ComponentId& colorId, const Cell* cell) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Gives the pawn that this one forms a blockade with, if any.
    IPawn* Record(IPawn& pawn);
    Task ShowBlockadeToolTip();

    // Only ever compared, never followed.
    std::set<const Cell*> _blockadeCells;
    std::set<const Cell*> _distinctBlockadeCells;
};

}  // namespace Zuvo::Dadova
