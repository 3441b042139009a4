/*
 * Builds a fresh match and puts steps into words for a reader. The order of the given colours
 * becomes the turn order, and the rest starts from the defaults of the structs.
 */
#include "match/rules/match_state.h"

#include <fmt/ranges.h>

namespace Zuvo::Dadova::Rules {

MatchState MatchState::New(const GameData& settings, const std::vector<int>& colors) {
    MatchState state{.settings = settings};
    for (const int color : colors)
        state.seats.push_back({.color = color});
    return state;
}

std::string Describe(const Step& step) {
    switch (step.kind) {
        case StepKind::Roll:
            return fmt::format("roll {}", step.dice);
        case StepKind::MoveOut:
            return fmt::format("move pawn {} out", step.pawn);
        case StepKind::Move:
            return fmt::format("move pawn {} by {}", step.pawn, step.amount);
    }
    // Reached only by a kind outside the enum.
    return "no step";
}

}  // namespace Zuvo::Dadova::Rules
