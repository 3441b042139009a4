/*
 * Shows one seat through its turn. OnMyTurn lights the panel, SetIndication enables the dice, and
 * OnRoll starts the animation, which calls SetDice at rest to start the turn timer and have
 * DiceRoller check for the end of the turn. OnTurnEnd brings back the dark idle look, which Init
 * and Halt also leave behind. Which dice are spent is asked of DiceRoller, not stored here.
 */
#include "screens/match/base_player_ui.h"

#include "core/sprite_so.h"

#include "engine/animation/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/dice/dice.h"
#include "match/dice/dice_roller.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "match/seats/base_player_manager.h"
#include "screens/match/dice_roll_animation.h"
#include "screens/match/player_image_and_text.h"

namespace Zuvo::Dadova {

void BasePlayerUI::Init(IPlayer& seat, const std::string&, const PlayerUISpriteData& playerUISpriteData,
                        const UserData*) {
    SetId(playerUISpriteData.colorId);
    player = seat;
    _highlightedBG = playerUISpriteData.highlight;
    _darkBG = playerUISpriteData.dark;
    diceBG->SetLaterSprites({_highlightedBG, _darkBG});
    colorRing->SetSprite(SeatRingSprite(id.stringId));
    crownImage->GetNode().SetActive(false);
    dice->Init();
    // The qualified call runs this class's version even when a derived panel overrides OnTurnEnd.
    BasePlayerUI::OnTurnEnd();
}

void BasePlayerUI::ResetPlayerUI() {
    hand->SetActive(false);
}

void BasePlayerUI::OnMyTurn() {
    ShowMarks(false);
    DeactiveBonus();
    diceBG->SetSprite(_highlightedBG);
    turnGlow->SetActive(true);
}

void BasePlayerUI::OnTurnEnd() {
    hand->SetActive(false);
    dice->Disable();
    ShowMarks(true);
    diceBG->SetSprite(_darkBG);
    turnGlow->SetActive(false);
}

void BasePlayerUI::SetIndication() {
    hand->SetActive(true);
    dice->Enable();
}

void BasePlayerUI::OnRoll(const std::vector<int>& rolls) {
    // The dice are disabled before the animation starts, and stay so until the next SetIndication.
    // The roll needs two values, since at throws on fewer. SetDice is virtual, so an override gets
    // the callback.
    hand->SetActive(false);
    dice->Disable();
    diceRollAnimation->StartDiceRollAnimation(rolls.at(0), rolls.at(1), Bind(*this, &BasePlayerUI::SetDice));
}

bool BasePlayerUI::IsRolling() const {
    return diceRollAnimation->IsRolling();
}

void BasePlayerUI::SetDice() {
    OnDiceAtRest();
    CheckForTurnOver();
}

void BasePlayerUI::OnDiceAtRest() {
    diceBG->SetSprite(_darkBG);
    player->StartTurnTimer();
}

void BasePlayerUI::CheckForTurnOver() {
    InScene<DiceRoller>().CheckForTurnOver(player->GetPlayedColorId().stringId);
}

Task BasePlayerUI::StartTimerCO(int, double) {
    co_await NextFrame();
}

void BasePlayerUI::ShowMarks(bool areShown) {
    for (const auto& mark : dices)
        mark->SetActive(areShown);
}

void BasePlayerUI::DisableDice(int diceIndex) {
    // Shows the mark that covers the die, hence true. An index without a mark is ignored.
    if (diceIndex >= 0 && diceIndex < std::ssize(dices))
        dices[diceIndex]->SetActive(true);
}

void BasePlayerUI::DisableSpentDice() {
    for (int die = 0; die < std::ssize(dices); ++die) {
        if (InScene<DiceRoller>().IsDieSpent(die))
            DisableDice(die);
    }
}

void BasePlayerUI::DeactiveBonus() {
    killBonus->SetActive(false);
    homeBonus->SetActive(false);
    diceRollAnimation->ShowDices();
}

// The badge takes the place of the spent die, or of both.
void BasePlayerUI::SetBonusDice(int bonus) {
    const auto& diceRoller = InScene<DiceRoller>();
    // With a single amount left, the badge stands for both dice in the middle of the tray.
    // Otherwise it covers die 0 if that is spent, else die 1. If neither is spent, the badge
    // appears wherever it was last placed.
    if (diceRoller.rollAmounts.size() == 1) {
        diceRollAnimation->GetNode().SetActive(false);
        PlaceBadges(diceBG->GetNode());
    } else if (const int die = diceRoller.IsDieSpent(0) ? 0 : 1; diceRoller.IsDieSpent(die)) {
        diceRollAnimation->HideOneDice(die);
        PlaceBadges(*dices[die]);
    }
    if (bonus != Constants::HOME_BONUS && SeatList().IsLocalPlayer(*player))
        PlaySound(SFXType::PointForKill);
    (bonus == Constants::HOME_BONUS ? homeBonus : killBonus)->SetActive(true);
}

void BasePlayerUI::PlaceBadges(const Node& over) {
    // Both badges are moved, as the caller picks afterwards which one to show.
    killBonus->SetWorldPosition(over.GetWorldPosition());
    homeBonus->SetWorldPosition(over.GetWorldPosition());
}

void BasePlayerUI::SetRank(int rank) {
    // Ranks count from 0; one without a sprite leaves the crown as it is.
    if (rank < 0 || rank >= std::ssize(rankSpriteList))
        return;
    crownImage->SetSprite(rankSpriteList[rank]);
    crownImage->GetNode().SetActive(true);
}

// The roll state counts here, not the record: settling a pawn that was on its way may have added a bonus.
void BasePlayerUI::SetSavedData() {
    const auto& diceRoller = InScene<DiceRoller>();
    if (!diceRoller.isRolled || !SeatList().IsMatchRunning())
        return;
    hand->SetActive(false);
    dice->Disable();
    if (diceRoller.totalRollList.size() == Dice::kNoOfDices)
        SetDicesSprite(diceRoller.totalRollList);
    DisableSpentDice();
    // With no amounts left there is no move to time, so only the end of the turn is checked.
    // Otherwise it goes on as if the dice had just come to rest.
    if (diceRoller.rollAmounts.empty())
        CheckForTurnOver();
    else
        SetDice();
}

void BasePlayerUI::ShowDoubletPS() {
    doubletPS->Play();
}

void BasePlayerUI::SetDicesSprite(const std::vector<int>& rolls) {
    diceRollAnimation->SetDice(rolls.at(0), rolls.at(1));
}

void BasePlayerUI::Halt() {
    diceRollAnimation->StopRolling();
    // Passes false so that stopping the undo timer does not ask for a turn-over check.
    StopUndoTimer(false);
    EndTimer();
    DeactiveBonus();
    OnTurnEnd();
}

void BasePlayerUI::ShowName(const std::string& name) {
    Node& place = userNameText->GetNode();
    // The place is remembered on the first call only and restored before each measurement.
    // Otherwise a second long name would grow from the already widened place.
    if (!_namePlace)
        _namePlace = {place.GetPosition(), place.GetSize()};
    const auto& [position, size] = *_namePlace;
    place.Size(size.x, size.y).SetPosition(position);
    userNameText->SetPlainText(name);
    // A fitted size below the style's means the name does not fit: a style of 40 that fits only at
    // 33 widens the place.
    const bool isGrown = userNameText->GetFittedFontSize() < userNameText->GetStyle().size;
    if (isGrown)
        place.Size(size.x + nameGrowth, size.y).SetPosition(position + Vec2{nameShift, 0});
    userNameText->SetPlainTextWithin(name, kSmallestName);
    // Reported for short names too, so that a panel can take its room back.
    OnNameGrown(isGrown);
}

void PlayerUI::Init(IPlayer& seat, const std::string& userName, const PlayerUISpriteData& playerUISpriteData,
                    const UserData* userData) {
    // Name and portrait are set here because the base Init leaves both alone.
    ShowName(userName);
    profilePic->SetSprite(playerUISpriteData.profile);
    BasePlayerUI::Init(seat, userName, playerUISpriteData, userData);
}

}  // namespace Zuvo::Dadova
