#pragma once

#include <string>
#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// What the match asks of a pawn's look: its colour and token, the highlight of a movable pawn, the
// countdown of a long move. The screens' look is the one.
class IPawnLook {
public:
    virtual void Init(const PawnSpriteData& pawnSpriteData) = 0;
    // Wears the token of an online seat's player.
    virtual void SetPawnUI(const UserData* userData) = 0;
    virtual void SetSkull(bool state, const std::string& colorId) = 0;
    virtual void SetMoveAmountsText(const std::vector<int>& rolls) = 0;
    virtual void SetMoveOutAmountsText() = 0;
    virtual void ToggleHighlight(bool isHighlighted) = 0;
    virtual void ToggleHighlightOnStartPos(bool isHighlighted) = 0;
    // The figures beside a highlighted pawn; a blockade's two pawns show them once.
    virtual bool IsShowingAmounts() const = 0;
    virtual void HideAmounts() = 0;
    // Lifts a travelling pawn over the others, or puts it back among them.
    virtual void SetSortingLayers(bool isHigh) = 0;
    virtual void SetReverseCountUi(bool state) = 0;
    virtual void SetNumber(int num) = 0;
    virtual void CelebrateHome() = 0;
    // A captured pawn hides for a moment.
    virtual void SetShown(bool isShown) = 0;

protected:
    ~IPawnLook() = default;
};

// A movable pawn's wide tap area.
class IPawnTapArea {
public:
    virtual void SetPawn(IPawn& pawn) = 0;
    virtual void SetTappable(bool isTappable) = 0;
    // Nudges the area away from those of movable pawns close by.
    virtual void SetRing() = 0;

protected:
    ~IPawnTapArea() = default;
};

}  // namespace Zuvo::Dadova
