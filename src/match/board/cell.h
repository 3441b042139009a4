#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// How one number of pawns stands on a cell.
struct CellPosition {
    // One place for each pawn, in the cell's own space.
    std::vector<Vec2> transforms;
    float scale = 1;
};

// A square of the track or of a home column, a base slot or a home slot.
class Cell : public CustomBehaviour {
public:
    // Entry k - 1 is the layout for k pawns.
    std::vector<CellPosition> cellPositions;
    // Only where a blockade can stand.
    Ref<Node> blockadeSprite;
    // Only where a bonus move can end.
    Ref<Image> moveHighlighter;

    // In order of arrival.
    const std::vector<Ref<Node>>& GetPawnsTransforms() const { return _pawnsTransformsList; }
    void AddPawnTransform(Node& pawn);
    void FreeCell(Node& pawn);
    // Lays the pawns out.
    void SetPawnTransform();
    void ClearPawnTransform();
    void RemoveLeftPlayerPawnTransform();

    void SetBlockadeSprite(bool state);
    void SetMoveHighlighter(bool state, bool canChangeColor, const std::string& colorId);

    void OnEnable() override;
    void OnDisable() override;

private:
    void DropVanishedPawns();

    std::vector<Ref<Node>> _pawnsTransformsList;
};

bool IsAmong(const Cell* cell, const std::vector<Ref<Cell>>& cells);

}  // namespace Zuvo::Dadova
