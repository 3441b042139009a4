/*
 * Shows the board picture and turns the board and its markers for the colour at the bottom.
 * SetGameBoard rotates the node and keeps that colour's edge lists in _edges, which the two edge
 * queries then read. SetTeamTag belongs after it, because the tags take their counter-turn from
 * the rotation the board has at that moment.
 */
#include "match/board/board.h"

#include "engine/ui/image.h"
#include "inventory/collection/item_handlers.h"
#include "match/board/cell.h"
#include "match/lookup.h"
#include "match/seat_colors.h"

namespace Zuvo::Dadova {

void Board::OnCreate() {
    SetBoardSprite();
}

// The board the player chose in the collection.
void Board::SetBoardSprite() {
    boardSP->SetSprite(InHome<CollectionSystem::BoardHandler>().GetSelectedBoard().sprite);
}

void Board::SetGameBoard(const std::string& colorId) {
    const int colorIndex = ColorIndex(colorId);
    if (colorIndex < 0)
        return;
    // One quarter turn for each colour index, so index 2 gives 180 degrees.
    GetNode().SetRotation(90.0f * colorIndex);
    _edges = *std::ranges::find(edgeCellList, colorId,
                                [](const EdgeCell& edges) { return edges.colorId.stringId; });
}

void Board::SetTeamTag(bool isTeamMode) {
    teamTag->SetActive(isTeamMode);
    RotateTeamTag();
}

// The tags travel with their bases but stay upright.
void Board::RotateTeamTag() {
    for (int i = 0; i < teamTag->GetChildCount(); ++i)
        teamTag->GetChild(i).SetRotation(-GetNode().GetRotation());
}

void Board::ShowBaseBlinkAnimation(const std::string& colorId) {
    const int colorIndex = ColorIndex(colorId);
    // An unknown colour leaves the markers as they were; a known one also switches the others off.
    for (int i = 0; colorIndex >= 0 && i < kColorCount; ++i)
        startPosBlinkList[i]->SetActive(i == colorIndex);
}

bool Board::IsSafetySpace(const Cell* cell) const {
    return IsAmong(cell, safetySpaceCells);
}

bool Board::IsRightEdgeCell(const Cell* cell) const {
    return IsAmong(cell, _edges.rightEdgeCells);
}

bool Board::IsLeftEdgeCell(const Cell* cell) const {
    return IsAmong(cell, _edges.leftEdgeCells);
}

}  // namespace Zuvo::Dadova
