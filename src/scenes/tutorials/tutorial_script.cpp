/*
 * Checks the tutorial script and converts its boards to the form of a saved match. Each FindFault
 * returns an empty string when its own record keeps the rules, and otherwise the rule that is
 * broken. The conversion leans on these rules, above all on the limits for pawns and spent dice.
 * The script's own check covers only what depends on the order of steps.
 */
#include "scenes/tutorials/tutorial_script.h"

#include <algorithm>

#include "core/constants.h"
#include "core/tuning.h"
#include "engine/text/localization.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kPawns = 4, kBase = -1, kHome = 71;

// Fills the seat up to four pawns, so {12} becomes {12, -1, -1, -1}. The bonus flags run parallel
// to the pawns, true for those already home.
PlayerPawnPositionData ToSeat(const char* color, std::vector<int> pawns) {
    pawns.resize(kPawns, kBase);
    PlayerPawnPositionData seat{color, pawns};
    for (const int index : pawns)
        seat.pawnHomeBonusAdded.push_back(index == kHome);
    return seat;
}

bool AllWithin(const std::vector<int>& values, int least, int most) {
    return std::ranges::all_of(values, [&](int value) { return value >= least && value <= most; });
}

bool IsRollOrEmpty(const std::vector<int>& dice) {
    return dice.empty() || (dice.size() == 2 && AllWithin(dice, 1, 6));
}

}  // namespace

GamePlayData TutorialBoard::ToSavedMatch() const {
    using engine::Localization::Translate;
    // The dice still to play are those after the spent ones: rolled {3, 5} with spent 1 leaves
    // {5}, while totalRolls keeps both. A spent beyond the size of rolled would make the range
    // invalid.
    return {.gameData = {GameMode::Classic, PlayMode::TwoPlayer},
            .PlayerIds = {Constants::RED, Constants::YELLOW},
            .userNames = std::vector{Translate("Tutorial you"), Translate("Tutorial rival")},
            .playerPawnPositionDataList = {ToSeat(Constants::RED, mine), ToSeat(Constants::YELLOW, rival)},
            .currentRolls = {rolled.begin() + spent, rolled.end()},
            .totalRolls = rolled,
            .isRolled = !rolled.empty()};
}

std::string TutorialBoard::FindFault() const {
    for (const auto* pawns : {&mine, &rival}) {
        if (pawns->size() > kPawns || !AllWithin(*pawns, kBase, kHome))
            return "a side has up to four pawns, from -1 to 71";
    }
    // The roll is checked first, so its size is 0 or 2 here and the division allows 0 or 1 spent
    // dice.
    if (!IsRollOrEmpty(rolled) || spent < 0 || spent > std::ssize(rolled) / 2)
        return "rolled is two dice, of which one may be spent";
    return "";
}

std::string TutorialScriptStep::FindFault() const {
    // Each condition adds 0 or 1. A sum of 0 is allowed and makes a step that waits for "Next".
    if (!popup.empty() + !roll.empty() + pawn.has_value() + choose.has_value() > 1)
        return "a step waits for one thing";
    // The two are equal when both are present or both are missing, and either case is refused.
    if (popup.empty() == say.empty())
        return "a step has either a popup or a sentence";
    if (!popup.empty() && popup != "start" && popup != "complete")
        return "popup is start or complete";
    if (!IsRollOrEmpty(roll))
        return "roll is two dice";
    // Home is a valid place on a board but not for a pawn to tap, so the upper bound is exclusive
    // here.
    if (pawn && (*pawn < kBase || *pawn >= kHome))
        return "pawn is from -1 to 70";
    return checkpoint && !board ? "a checkpoint needs a board" : "";
}

TutorialScript TutorialScript::Load() {
    return LoadTuning<TutorialScript>("tutorial.json");
}

std::string TutorialScript::FindFault() const {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The first step and one that follows a clearing have no position on screen to continue.
        if (!steps[i].board && (i == 0 || steps[i - 1].clear))
            return "step " + std::to_string(i) + " needs a board";
    }
    return "";
}

}  // namespace Zuvo::Dadova
