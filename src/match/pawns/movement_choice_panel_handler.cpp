/*
 * Lets the player choose which roll to spend on a pawn. The panel picks a layout by the number of
 * rolls and the pawn's place on the board, and hides the former choice before showing the new one.
 * Each MoveAmount keeps its pawn and an index, and a tap on it sends the move to the active seat.
 */
#include "match/pawns/movement_choice_panel_handler.h"

#include "engine/ui/text.h"
#include "match/board/board.h"
#include "match/board/cell.h"
#include "match/board/pawn_points.h"
#include "match/lookup.h"
#include "match/pawns/pawn_look.h"
#include "match/pawns/pawn_motion.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/i_player.h"

namespace Zuvo::Dadova {

void MovementChoicePanelHandler::SetMovementChoicePanel(IPawn& pawn, const std::vector<int>& rolls) {
    // Set before _pawn, so that the first ShowPawnUI still works on the former pawn and compares
    // its colour with the new one's. The former pawn is highlighted again only if the colours
    // match; after that the new pawn's highlight is turned off.
    _newPawn = pawn;
    ShowPawnUI(true);
    _pawn = pawn;
    ShowPawnUI(false);
    // Also switches the node off, so the node is activated after it and not before.
    HidePanel();
    GetNode().SetActive(true);
    PickLayout(pawn, rolls).SetView(pawn, rolls);
}

void MovementChoicePanelHandler::SetMovementChoicePanel(IPawn& pawn, const std::vector<int>& rolls,
                                                        Cell& targetCell) {
    // Runs while _targetCell still holds the former target, because its HidePanel takes the mark
    // off that cell.
    SetMovementChoicePanel(pawn, rolls);
    // These cells have the pawn's colour already, and a tinted mark would vanish on them.
    const bool isOwnCell =
        OfColor<PawnHomePoint>(id).IsHomeCell(&targetCell) || OfColor<SafeArea>(id).IsSafeCell(&targetCell);
    targetCell.SetMoveHighlighter(true, !isOwnCell, id.stringId);
    _targetCell = targetCell;
}

IMoveChoices& MovementChoicePanelHandler::PickLayout(const IPawn& pawn, const std::vector<int>& rolls) const {
    const auto& board = InScene<Board>();
    // A single roll uses its own layout even at an edge, so the edges matter only from two rolls
    // on.
    if (rolls.size() == 1)
        return *singleChoicePanel;
    if (board.IsRightEdgeCell(CellOf(pawn)))
        return *rightEdgePanel;
    return board.IsLeftEdgeCell(CellOf(pawn)) ? *leftEdgePanel : *defaultPanel;
}

void MovementChoicePanelHandler::HidePanel() {
    for (const auto& view : {defaultPanel, leftEdgePanel, rightEdgePanel, singleChoicePanel})
        view->HideView();
    GetNode().SetActive(false);
    if (_targetCell)
        _targetCell->SetMoveHighlighter(false, false, id.stringId);
}

bool MovementChoicePanelHandler::IsOpenFor(const IPawn& pawn) const {
    // Both tests are needed, as HidePanel closes the panel but leaves _pawn set.
    return GetNode().IsActiveSelf() && _pawn == &pawn;
}

void MovementChoicePanelHandler::ShowPawnUI(bool stats) {
    if (CanHighlight())
        _pawn->GetPawnUI().ToggleHighlight(stats);
}

bool MovementChoicePanelHandler::CanHighlight() const {
    // Pawns at the start, at home or unable to move keep their look unchanged.
    return _pawn && _newPawn && _pawn->GetColorId().stringId == _newPawn->GetColorId().stringId &&
           !PositionOf(*_pawn).IsHome() && !PositionOf(*_pawn).IsStart() &&
           _pawn->GetPawnMovementHandler().CanMove;
}

void MovementChoicePanelHandler::ResetPawns() {
    // With both empty, the next opening finds no former pawn to highlight.
    _newPawn = _pawn = nullptr;
}

void MoveAmount::Set(IPawn& pawn, int amount, int index) {
    _pawn = pawn;
    _index = index;
    amountText->SetNumber(amount);
}

void MoveAmount::OnMouseUp() {
    if (!_pawn || ActiveSeat().GetCanControllByBot())
        return;
    const PawnMovementHandler& movement = _pawn->GetPawnMovementHandler();
    // The roll is read at the time of the tap, since the list may have changed after Set. With
    // ApplicableRolls {2, 5}, index 1 moves by 5; once only one roll is left, the same tap does
    // nothing.
    if (movement.CanMove && _index < std::ssize(movement.ApplicableRolls))
        ActiveSeat().Move(*_pawn, movement.ApplicableRolls[_index]);
}

}  // namespace Zuvo::Dadova
