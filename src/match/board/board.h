#pragma once

#include <string>
#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// The cells near the screen's sides while one colour sits at the bottom.
struct EdgeCell {
    ComponentId colorId;
    std::vector<Ref<Cell>> rightEdgeCells;
    std::vector<Ref<Cell>> leftEdgeCells;
};

// The board as a whole: its picture, its turn on screen and its markers.
class Board : public CustomBehaviour {
public:
    std::vector<Ref<Cell>> safetySpaceCells;
    std::vector<EdgeCell> edgeCellList;
    Ref<Image> boardSP;
    // In board order.
    std::vector<Ref<Node>> startPosBlinkList;
    Ref<Node> teamTag;

    // Turns the board so that this colour sits at the bottom.
    void SetGameBoard(const std::string& colorId);
    void SetTeamTag(bool isTeamMode);
    void SetBoardSprite();
    void ShowBaseBlinkAnimation(const std::string& colorId);

    bool IsSafetySpace(const Cell* cell) const;
    bool IsRightEdgeCell(const Cell* cell) const;
    bool IsLeftEdgeCell(const Cell* cell) const;

    void OnCreate() override;

private:
    void RotateTeamTag();

    EdgeCell _edges;
};

}  // namespace Zuvo::Dadova
