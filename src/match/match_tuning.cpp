/*
 * Loads the tuning values on the first call to Get and keeps that one copy for as long as the
 * program runs. FindFault checks values that depend on each other and reports only the first
 * problem, or an empty text.
 */
#include "match/match_tuning.h"

#include "core/constants.h"
#include "core/tuning.h"

namespace Zuvo::Dadova {

const MatchTuning& MatchTuning::Get() {
    static const auto tuning = LoadTuning<MatchTuning>("match.json");
    return tuning;
}

std::string MatchTuning::FindFault() const {
    // The empty case is tested first, since back() on an empty vector is undefined.
    if (ruleOrder.empty() || ruleOrder.back() != RuleKind::NormalMovement)
        return "ruleOrder must end with NormalMovement";
    if (doubletsForPenalty < 1)
        return "doubletsForPenalty must be at least 1";
    if (hopTime <= 0 || returnTimePerCell <= 0)
        return "hopTime and returnTimePerCell must be above 0";
    if (diceRollTime < 1 || turnTime <= Constants::UNDOTIME)
        return "the countdowns leave no time to play";
    if (minRevealDelay < 0 || maxRevealDelay < minRevealDelay)
        return "the reveal delays are no range";
    return {};
}

}  // namespace Zuvo::Dadova
