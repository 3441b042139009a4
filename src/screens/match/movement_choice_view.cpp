/*
 * Places a row of move buttons at a pawn and fills one for each roll amount, then shows the row.
 * Hiding only switches the node off, so ShowView on its own brings back the contents of the last
 * SetView.
 */
#include "screens/match/movement_choice_view.h"

#include "engine/core/node.h"
#include "match/pawns/i_pawn.h"
#include "match/pawns/movement_choice_panel_handler.h"

namespace Zuvo::Dadova {

void MovementChoiceView::SetView(IPawn& pawn, const std::vector<int>& rollAmounts) {
    GetNode().SetWorldPosition(pawn.GetCustomBehaviour().GetNode().GetWorldPosition() + offSet);
    for (int i = 0; i < std::ssize(moveAmounts); ++i) {
        // With three buttons and the rolls {5, 3}, buttons 0 and 1 are filled and button 2 is
        // hidden. Rolls beyond the number of buttons get none.
        const bool isUsed = i < std::ssize(rollAmounts);
        moveAmounts[i]->GetNode().SetActive(isUsed);
        if (isUsed)
            moveAmounts[i]->Set(pawn, rollAmounts[i], i);
    }
    ShowView();
}

void MovementChoiceView::ShowView() {
    GetNode().SetActive(true);
}

void MovementChoiceView::HideView() {
    GetNode().SetActive(false);
}

}  // namespace Zuvo::Dadova
