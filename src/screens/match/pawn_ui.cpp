/*
 * Draws a pawn's state on its node: sprites, highlight, roll amounts, skull and countdown. Init
 * gives the pawn its colour's sprites and clears what an earlier move left behind; SetPawnUI may
 * then replace the theme with the player's token, so it has to come after Init. The theme sprite
 * shares its place with the highlight and the countdown, and both ToggleHighlight and
 * SetReverseCountUi switch it. A travelling pawn is raised by a relative change of its sorting
 * order, which _isHigh keeps balanced.
 */
#include "screens/match/pawn_ui.h"

#include "core/sprite_so.h"
#include "engine/animation/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/collection/item_handlers.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/pawns/movement_choice_panel_handler.h"
#include "match/rules/move_out_rules.h"
#include "match/seat_colors.h"
#include "match/seats/user_data.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kSingleAmountSize = 40, kTwoAmountsSize = 30;
constexpr int kTravellingLift = 2;

}  // namespace

void PawnUI::Init(const PawnSpriteData& pawnSpriteData) {
    pawnBaseSR->SetSprite(pawnSpriteData.baseSprite);
    pawnThemeSR->SetSprite(pawnSpriteData.themeSprite);
    pawnHighlightPS->SetStartColor(pawnSpriteData.pawnColor);
    // A match that is set up again may have been stopped in the middle of a move.
    GetNode().SetActive(true);
    SetSortingLayers(false);
    SetReverseCountUi(false);
}

void PawnUI::SetPawnUI(const UserData* userData) {
    if (!userData)
        return;
    const auto& tokens = InHome<CollectionSystem::TokenHandler>().GetTokenSO();
    // Without a sprite for this colour and token, the theme set by Init stays.
    if (const Sprite theme =
            tokens.GetTokenThemeSpriteById(userData->colorID, userData->playerData.activeTokenId))
        pawnThemeSR->SetSprite(theme);
}

void PawnUI::SetSkull(bool state, const std::string& colorId) {
    // A negative index from ColorIndex falls back to the first skull.
    skullSR->SetSprite(skullSprites[std::max(0, ColorIndex(colorId))]);
    skullSR->GetNode().SetActive(state);
}

void PawnUI::SetSkullMoveAmount(IPawn& pawn, int index) {
    skullMoveAmount->Set(pawn, 0, index);
}

// Needs at least one roll. {5} and {5, 5} show "5" in the large size, {3, 5} shows "3,5" in the
// small one, and a third roll is not shown.
void PawnUI::SetMoveAmountsText(const std::vector<int>& rolls) {
    const bool isSingle = rolls.size() == 1 || rolls[0] == rolls[1];
    ShowAmounts(std::to_string(rolls[0]) + (isSingle ? "" : "," + std::to_string(rolls[1])), isSingle);
}

void PawnUI::SetMoveOutAmountsText() {
    const std::vector<int>& rolls = InScene<DiceRoller>().rollAmounts;
    // A single kMoveOutRoll is enough to leave, so it is shown alone; otherwise the two rolls
    // appear as a sum, such as "2+3".
    if (std::ranges::count(rolls, kMoveOutRoll) > 0)
        ShowAmounts(std::to_string(kMoveOutRoll), true);
    else
        ShowAmounts(rolls.size() < 2 ? "" : std::to_string(rolls[0]) + "+" + std::to_string(rolls[1]), false);
}

void PawnUI::ShowAmounts(const std::string& text, bool isSingle) {
    moveAmountsText->SetText(text);
    moveAmountsText->SetFontSize(isSingle ? kSingleAmountSize : kTwoAmountsSize);
}

void PawnUI::ToggleHighlight(bool isHighlighted) {
    highlighterRing->SetActive(isHighlighted);
    movementRing->SetActive(isHighlighted);
    moveAmountsText->GetNode().SetActive(isHighlighted);
    pawnHighlightPS->GetNode().SetActive(isHighlighted);
    // The theme returns only when the countdown is off as well. IsActiveSelf asks for the
    // counter's own switch, so the answer holds even while the whole pawn is hidden.
    pawnThemeSR->GetNode().SetActive(!isHighlighted && !reverseCounterText->GetNode().IsActiveSelf());
}

bool PawnUI::IsShowingAmounts() const {
    // Asks the hierarchy, so a hidden pawn shows no amounts even if the text itself is switched
    // on.
    return moveAmountsText->GetNode().IsActiveInHierarchy();
}

void PawnUI::HideAmounts() {
    moveAmountsText->GetNode().SetActive(false);
}

void PawnUI::SetSortingLayers(bool isHigh) {
    // Only a change of state moves the order. Without this check, two calls with true would lift
    // the pawn by 4 and one call with false would leave it 2 too high.
    if (std::exchange(_isHigh, isHigh) != isHigh)
        SetLayers(isHigh ? kTravellingLift : -kTravellingLift);
}

void PawnUI::SetLayers(int amount) {
    GetNode().SetSortingOrder(GetNode().GetSortingOrder() + amount);
}

void PawnUI::SetReverseCountUi(bool state) {
    reverseCounterText->GetNode().SetActive(state);
    // Switches the theme on again whether or not the pawn is highlighted, so the highlight should
    // be cleared first, as MovementFX does by deselecting.
    pawnThemeSR->GetNode().SetActive(!state);
}

void PawnUI::SetNumber(int num) {
    reverseCounterText->SetNumber(num);
}

void PawnUI::CelebrateHome() {
    homePS->Play();
}

}  // namespace Zuvo::Dadova
