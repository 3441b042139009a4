#pragma once

#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

class MovementChoiceView;

// The buttons with which one colour's player picks the roll that a pawn uses.
class MovementChoicePanelHandler : public CustomBehaviour {
public:
    Ref<MovementChoiceView> defaultPanel;
    Ref<MovementChoiceView> leftEdgePanel;
    Ref<MovementChoiceView> rightEdgePanel;
    Ref<MovementChoiceView> singleChoicePanel;

    void SetMovementChoicePanel(IPawn& pawn, const std::vector<int>& rolls);
    // For a bonus: also shows where the move would end.
    void SetMovementChoicePanel(IPawn& pawn, const std::vector<int>& rolls, Cell& targetCell);
    void HidePanel();
    bool IsOpenFor(const IPawn& pawn) const;

    void ShowPawnUI(bool stats);
    bool CanHighlight() const;
    void ResetPawns();

private:
    MovementChoiceView& PickLayout(const IPawn& pawn, const std::vector<int>& rolls) const;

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
