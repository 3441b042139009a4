/*
 * Declares the look that rules and movement code drive through IPawnLook, so that they need not
 * know its images and particles. Most state lives in the active flags of the child nodes; only the
 * raised sorting order is remembered here.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "match/match_fwd.h"
#include "match/pawns/pawn_look.h"

namespace Zuvo::Dadova {

class MoveAmount;

// A pawn's look: its colour and token, the highlight of a movable pawn, and the countdown of a long move.
class PawnUI : public CustomBehaviour, public IPawnLook {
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
    // Shown in place of pawnThemeSR while a bonus move counts down.
    Ref<Text> reverseCounterText;

    void Init(const PawnSpriteData& pawnSpriteData) override;
    void SetPawnUI(const UserData* userData) override;
    void SetSkull(bool state, const std::string& colorId) override;
    // Not part of IPawnLook; it passes an amount of 0 with the index to the skull's button.
    void SetSkullMoveAmount(IPawn& pawn, int index);

    void SetMoveAmountsText(const std::vector<int>& rolls) override;
    void SetMoveOutAmountsText() override;
    void ToggleHighlight(bool isHighlighted) override;
    void ToggleHighlightOnStartPos(bool isHighlighted) override { ToggleHighlight(isHighlighted); }
    bool IsShowingAmounts() const override;
    void HideAmounts() override;

    void SetSortingLayers(bool isHigh) override;
    // Adds to the present sorting order, so calls accumulate, and it leaves _isHigh alone.
    void SetLayers(int amount);
    void SetReverseCountUi(bool state) override;
    void SetNumber(int num) override;
    void CelebrateHome() override;
    void SetShown(bool isShown) override { GetNode().SetActive(isShown); }

private:
    void ShowAmounts(const std::string& text, bool isSingle);

    // Whether the travelling lift is now part of the sorting order.
    bool _isHigh = false;
};

}  // namespace Zuvo::Dadova
