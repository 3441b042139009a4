#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

class MoveAmount;

// A pawn's look: its colour and token, the highlight of a movable pawn, and the countdown of a long move.
class PawnUI : public CustomBehaviour {
public:
    Ref<Image> pawnBaseSR;
    Ref<Image> pawnThemeSR;
    Ref<Node> highlighterRing;
    Ref<Node> movementRing;
    Ref<Text> moveAmountsText;
    Ref<Image> skullSR;
    Ref<MoveAmount> skullMoveAmount;
    // In board order.
    std::vector<Sprite> skullSprites;
    Ref<Particles> pawnHighlightPS;
    Ref<Particles> homePS;
    Ref<Text> reverseCounterText;

    void Init(const PawnSpriteData& pawnSpriteData);
    // Wears the token of an online seat's player.
    void SetPawnUI(const UserData* userData);
    void SetSkull(bool state, const std::string& colorId);
    void SetSkullMoveAmount(IPawn& pawn, int index);

    void SetMoveAmountsText(const std::vector<int>& rolls);
    void SetMoveOutAmountsText();
    void ToggleHighlight(bool isHighlighted);
    void ToggleHighlightOnStartPos(bool isHighlighted) { ToggleHighlight(isHighlighted); }

    // Lifts a travelling pawn over the others, or puts it back among them.
    void SetSortingLayers(bool isHigh);
    void SetLayers(int amount);
    void SetReverseCountUi(bool state);
    void SetNumber(int num);
    void CelebrateHome();

private:
    void ShowAmounts(const std::string& text, bool isSingle);

    bool _isHigh = false;
};

}  // namespace Zuvo::Dadova
