/*
 * Defines the tunable values of a match and the kinds of rule that they put in order. Both types
 * are described to Boost by member name, which lets generic code such as a JSON reader go through
 * them.
 */
#pragma once

#include <string>
#include <vector>

#include "core/json/record.h"

namespace Zuvo::Dadova {

enum class RuleKind {
    DoubletPenalty,
    KillBonus,
    HomeBonus,
    BlockadeBreak,
    MoveOut,
    MoveOutSum,
    NormalMovement
};
// A new kind has to be added here as well, or code that reads the description will not know its
// name.
BOOST_DESCRIBE_ENUM(RuleKind, DoubletPenalty, KillBonus, HomeBonus, BlockadeBreak, MoveOut, MoveOutSum,
                    NormalMovement)

// The values of data/match.json. Times are in seconds and chances in percent.
struct MatchTuning {
    // NormalMovement has to come last; FindFault rejects an empty list or another ending.
    std::vector<RuleKind> ruleOrder;
    int doubletsForPenalty = 0;
    std::vector<std::string> moveOutRolls;
    float hopTime = 0;
    float returnTimePerCell = 0;

    int diceRollTime = 0;
    // Has to be greater than Constants::UNDOTIME.
    int turnTime = 0;
    std::vector<int> undoCosts;
    int gemPerAd = 0;
    int maxAdsPerGame = 0;
    float minRevealDelay = 0;
    float maxRevealDelay = 0;

    int chatShowTime = 0;
    float botInteractionChance = 0;
    float botEmoteChance = 0;

    static const MatchTuning& Get();

    // Gives an empty text when the values pass. A default-constructed record does not, as its
    // ruleOrder is empty.
    std::string FindFault() const;
};
// A field left out of this list keeps its default, as a reader that uses the description cannot
// see it.
BOOST_DESCRIBE_STRUCT(MatchTuning, (),
                      (ruleOrder, doubletsForPenalty, moveOutRolls, hopTime, returnTimePerCell, diceRollTime,
                       turnTime, undoCosts, gemPerAd, maxAdsPerGame, minRevealDelay, maxRevealDelay,
                       chatShowTime, botInteractionChance, botEmoteChance))

}  // namespace Zuvo::Dadova
