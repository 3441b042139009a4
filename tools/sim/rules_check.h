#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/rules/match_state.h"

namespace sim {

// Plays the match a second time on the rules alone, step by step as the game takes them, and holds the game
// to them: wherever it waits on a seat, its record and the pawns that it offers must be what the rules make
// of the steps since it last waited.
class RulesCheck {
public:
    // Listens to the current app. What it had followed before is forgotten.
    void Attach();
    // The game waits on a seat of the current app. Gives what differs from the rules.
    std::vector<std::string> Compare();

private:
    void Follow(const Zuvo::Dadova::Rules::Step& step);
    void Forget() { _expected.reset(); }

    std::optional<Zuvo::Dadova::Rules::MatchState> _expected;
    std::vector<std::string> _refusals;
};

}  // namespace sim
