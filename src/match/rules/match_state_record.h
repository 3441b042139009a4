#pragma once

#include "core/records/game_play_data.h"
#include "match/rules/match_state.h"
#include "match/rules/rule_book.h"

namespace Zuvo::Dadova::Rules {

// A saved match or a room's snapshot, as the rules see it. Throws std::invalid_argument, saying why, for a
// record that names a colour twice or not at all, or whose pawn lists do not match its seats.
MatchState FromRecord(const GamePlayData& record, const RuleBook& book = RuleBook::Standard());

// The record in today's keys. What the rules do not keep (the names, who plays each seat) is left empty for
// the seat list to fill.
GamePlayData ToRecord(const MatchState& state, const RuleBook& book = RuleBook::Standard());

}  // namespace Zuvo::Dadova::Rules
