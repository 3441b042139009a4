/*
 * Makes the values of a roll and hands them to the active seat. A tap, a direct call and a
 * scripted roll all end in the same Roll, which closes the tap area, so the dice take no second
 * tap until Enable is called.
 */
#include "match/dice/dice.h"

#include <sstream>

#include "engine/core/random.h"
#include "engine/input/collider.h"
#include "match/dice/dice_roll_manipulator.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "match/seats/i_player.h"

namespace Zuvo::Dadova {

void Dice::Enable() {
    tapArea->SetEnabled(true);
}

void Dice::Disable() {
    tapArea->SetEnabled(false);
}

bool Dice::IsTappable() const {
    return tapArea->IsEnabled();
}

void Dice::OnMouseUp() {
    if (IsTappable() && !ActiveSeat().GetCanControllByBot())
        Roll();
}

void Dice::Roll() {
    Roll(FillRolls());
}

void Dice::Roll(const std::vector<int>& rolls) {
    PlaySound(SFXType::DiceRoll);
    Disable();
    ActiveSeat().Roll(rolls);
}

int Dice::GetRandomIndex() {
    return Random::Int(1, kDieFaces + 1);
}

std::optional<int> Dice::ParseValue(const std::string& text) {
    std::istringstream input(text);
    int value = 0;
    // The whole text must be one number, with blanks allowed around it: " 5 " gives 5, while "5x",
    // "2,3" and an empty text give none.
    const bool isNumber = input >> value && (input >> std::ws).eof();
    return isNumber && value >= 1 && value <= kDieFaces ? std::optional(value) : std::nullopt;
}

std::vector<int> Dice::FillRolls() {
    std::vector<int> rolls = InScene<DiceRollManipulator>().GetManipulatedRolls();
    const Ref<IRequestedFaces> requests = FindObjFromLibrary<IRequestedFaces>();
    // Starts after the dice that the weighting has set. If it gave {4}, only die 1 is filled here,
    // and a face requested for die 0 is ignored.
    for (int die = std::ssize(rolls); die < kNoOfDices; ++die) {
        const std::optional<int> forced = requests ? requests->GetRequestedFace(die) : std::nullopt;
        rolls.push_back(forced ? *forced : GetRandomIndex());
    }
    return rolls;
}

}  // namespace Zuvo::Dadova
