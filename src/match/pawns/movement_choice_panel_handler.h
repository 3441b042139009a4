#pragma once

#include <vector>

#include "match/match_fwd.h"
#include "match/pawns/pawn_motion.h"

namespace Zuvo::Dadova {

// The buttons with which one colour's player picks the roll that a pawn uses.
class MovementChoicePanelHandler : public CustomBehaviour {
public:
    Ref<IMoveChoices> defaultPanel;
    Ref<IMoveChoices> leftEdgePanel;
    Ref<IMoveChoices> rightEdgePanel;
    Ref<IMoveChoices> singleChoicePanel;

    void SetMovementChoicePanel(IPawn& pawn, const std::vector<int>& rolls);
    // For a bonus: also shows where the move would end.
    void SetMovementChoicePanel(IPawn& pawn, const std::vector<int>& rolls, Cell& targetCell);
    void HidePanel();
    bool IsOpenFor(const IPawn& pawn) const;

    void ShowPawnUI(bool stats);
    bool CanHighlight() const;
    void ResetPawns();

private:
    IMoveChoices& PickLayout(const IPawn& pawn, const std::vector<int>& rolls) const;

    Ref<Cell> _targetCell;
    Ref<IPawn> _pawn;
    Ref<IPawn> _newPawn;
};

// One of those buttons.
class MoveAmount : public CustomBehaviour {
public:
    Ref<Text> amountText;

    // The index is the roll's place among the pawn's applicable rolls.
    void Set(IPawn& pawn, int amount, int index);
    void OnMouseUp();

private:
    Ref<IPawn> _pawn;
    int _index = 0;
};

}  // namespace Zuvo::Dadova
