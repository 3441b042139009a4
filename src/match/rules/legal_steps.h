#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/rules/match_state.h"
#include "match/rules/rule_book.h"

namespace Zuvo::Dadova::Rules {

// What the seat whose turn it is may do: a roll (with any two dice), or the steps that the first rule that
// applies offers. Nothing once the match is over.
std::vector<Step> LegalSteps(const MatchState& state, const RuleBook& book = RuleBook::Standard());

// The state after the step, or why the step is refused.
struct Applied {
    std::optional<MatchState> state;
    std::string refusal;

    explicit operator bool() const { return state.has_value(); }
};

// Takes one step and runs the rules until the match waits on a seat again. Pure: the same state and step
// always give the same result.
Applied Apply(const MatchState& state, const Step& step, const RuleBook& book = RuleBook::Standard());

}  // namespace Zuvo::Dadova::Rules
