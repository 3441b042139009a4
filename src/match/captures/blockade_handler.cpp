/*
 * Tracks which cells are blocked because an arriving pawn found another pawn there, and shows this
 * on the board. FormBlockade and RestoreBlockade share Record, so a restored blockade enters the
 * same sets as a new one and only lacks the tooltip and particles. The set of two-coloured
 * blockades stays a subset of the set of blockades, because both are filled, erased and emptied
 * together.
 */
#include "match/captures/blockade_handler.h"

#include "core/event_manager.h"
#include "match/board/cell.h"
#include "match/board/pawn_points.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kToolTipTime = 2;

}  // namespace

void BlockadeHandler::OnEnable() {
    EventManager::onClearPawnTransform->Subscribe(Bind(*this, &BlockadeHandler::ClearBloacked));
}

void BlockadeHandler::OnDisable() {
    EventManager::onClearPawnTransform->Unsubscribe(Bind(*this, &BlockadeHandler::ClearBloacked));
}

void BlockadeHandler::FormBlockade(IPawn& pawn) {
    IPawn* partner = Record(pawn);
    if (!partner)
        return;
    blockedToolTip->SetWorldPosition(CellOf(pawn)->GetNode().GetWorldPosition());
    StartTask(ShowBlockadeToolTip());
    pawn.PlayBlockedPS();
    partner->PlayBlockedPS();
}

IPawn* BlockadeHandler::Record(IPawn& pawn) {
    Cell* cell = CellOf(pawn);
    const ComponentId& color = pawn.GetColorId();
    // A pawn in its own colour's safe area or home forms no blockade, however many pawns stand
    // there.
    if (IsPawnInSafeArea(color, cell) || IsPawnInHome(color, cell))
        return nullptr;
    // Other players' pawns are searched first, so a cell that holds both kinds of partner counts
    // as a two-coloured blockade.
    IPawn* stranger = FindPawnOn(cell, Pawn::GetOtherPlayersPawns(color));
    IPawn* partner = stranger ? stranger : FindPawnOn(cell, Pawn::GetOtherPawns(pawn));
    if (!partner)
        return nullptr;
    _blockadeCells.insert(cell);
    if (stranger)
        _distinctBlockadeCells.insert(cell);
    cell->SetBlockadeSprite(true);
    return partner;
}

void BlockadeHandler::ClearBlockade(IPawn& pawn) {
    if (Cell* cell = CellOf(pawn))
        RemoveBlockade(*cell);
}

// Erasing a cell that is in neither set does nothing, so the cell need not hold a blockade.
void BlockadeHandler::RemoveBlockade(Cell& cell) {
    _blockadeCells.erase(&cell);
    _distinctBlockadeCells.erase(&cell);
    cell.SetBlockadeSprite(false);
}

// Empties the sets only; no cell is followed here, so the sprites stay as they are.
void BlockadeHandler::ClearBloacked() {
    _blockadeCells.clear();
    _distinctBlockadeCells.clear();
}

bool BlockadeHandler::IsOnCell(const Cell* cell, IPawn& otherPawn) {
    return CellOf(otherPawn) == cell;
}

bool BlockadeHandler::IsPawnInHome(const ComponentId& colorId, const Cell* cell) const {
    return OfColor<PawnHomePoint>(colorId).IsHomeCell(cell);
}

bool BlockadeHandler::IsPawnInSafeArea(const ComponentId& colorId, const Cell* cell) const {
    return OfColor<SafeArea>(colorId).IsSafeCell(cell);
}

Task BlockadeHandler::ShowBlockadeToolTip() {
    blockedToolTip->SetActive(true);
    co_await RealSeconds(kToolTipTime);
    blockedToolTip->SetActive(false);
}

}  // namespace Zuvo::Dadova
