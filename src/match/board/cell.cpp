/*
 * Keeps the list of pawn nodes standing on a cell and spreads them out by their number.
 * AddPawnTransform only records an arrival, so SetPawnTransform has to follow it, while FreeCell
 * lays out the remaining pawns itself. While enabled, a cell also listens for the events that
 * clear it or report a player gone.
 */
#include "match/board/cell.h"

#include "core/event_manager.h"
#include "core/utility.h"
#include "engine/ui/image.h"
#include "match/captures/blockade_handler.h"
#include "match/lookup.h"

namespace Zuvo::Dadova {

void Cell::OnEnable() {
    EventManager::onClearPawnTransform->Subscribe(Bind(*this, &Cell::ClearPawnTransform));
    EventManager::onPlayerLeft->Subscribe(Bind(*this, &Cell::RemoveLeftPlayerPawnTransform));
}

void Cell::OnDisable() {
    // Has to name the same object and method as the subscription in OnEnable.
    EventManager::onClearPawnTransform->Unsubscribe(Bind(*this, &Cell::ClearPawnTransform));
    EventManager::onPlayerLeft->Unsubscribe(Bind(*this, &Cell::RemoveLeftPlayerPawnTransform));
}

void Cell::AddPawnTransform(Node& pawn) {
    _pawnsTransformsList.emplace_back(pawn);
}

void Cell::FreeCell(Node& pawn) {
    std::erase(_pawnsTransformsList, &pawn);
    SetPawnTransform();
}

void Cell::SetPawnTransform() {
    // Vanished pawns go first, so that they neither count towards the layout nor get dereferenced
    // below.
    DropVanishedPawns();
    if (_pawnsTransformsList.empty())
        return;
    // Three pawns use entry 2. More pawns than there are layouts make at() throw.
    const CellPosition& layout = cellPositions.at(_pawnsTransformsList.size() - 1);
    const Affine toWorld = GetNode().GetWorldTransform();
    for (std::size_t i = 0; i < _pawnsTransformsList.size(); ++i)
        _pawnsTransformsList[i]->SetWorldPosition(toWorld.Apply(layout.transforms[i])).SetScale(layout.scale);
}

void Cell::ClearPawnTransform() {
    _pawnsTransformsList.clear();
    SetBlockadeSprite(false);
}

void Cell::RemoveLeftPlayerPawnTransform() {
    const std::size_t before = _pawnsTransformsList.size();
    DropVanishedPawns();
    // One pawn cannot hold a blockade, so it is lifted even if this cell lost nobody.
    if (_pawnsTransformsList.size() <= 1)
        InScene<BlockadeHandler>().RemoveBlockade(*this);
    if (_pawnsTransformsList.size() != before)
        SetPawnTransform();
}

void Cell::DropVanishedPawns() {
    std::erase_if(_pawnsTransformsList, [](const Ref<Node>& pawn) { return !pawn; });
}

void Cell::SetBlockadeSprite(bool state) {
    if (blockadeSprite)
        blockadeSprite->SetActive(state);
}

void Cell::SetMoveHighlighter(bool state, bool canChangeColor, const std::string& colorId) {
    // Without canChangeColor the highlighter keeps the colour it was last given.
    if (canChangeColor)
        moveHighlighter->SetColor(Utility::GetColor(colorId));
    moveHighlighter->GetNode().SetActive(state);
}

bool IsAmong(const Cell* cell, const std::vector<Ref<Cell>>& cells) {
    return std::ranges::any_of(cells, [cell](const Ref<Cell>& entry) { return entry == cell; });
}

}  // namespace Zuvo::Dadova
