#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/trace.h"

namespace sim {

// What a match that is killed and resumed must come back with.
struct MatchState {
    // The colour whose turn it is.
    std::string turn;
    // Home is always written as 72.
    Positions pawns;
    // Pawns that stand at home without their bonus yet: a move that was under way has brought them there.
    int owedHomeBonuses = 0;
    // Left to use, bonuses included, without the roll of a move under way.
    std::vector<int> rolls;
    bool isRolled = false;
    // The colours that roll again when their rolls are used.
    std::set<std::string> rollsAgain;
    int doubletStreak = 0;
    bool isDoubletCounted = false;
    // Colour and pawn index of each pawn that a broken blockade bars from the rest of the roll.
    std::set<std::pair<std::string, int>> barred;
    std::vector<std::string> ranking;
    // Of the device's wallet; none when the state comes from a record.
    std::optional<std::pair<int, int>> coinsAndGems;
};

// The current device's match as it stands; none while no match runs there.
std::optional<MatchState> ReadMatchState();
// The match that the current device is resuming, as its record holds it.
MatchState ReadResumedRecord();
// What the resumed match has lost or gained, in words; empty when it is the match that was left. The move
// that was under way arrives on the resume, so its capture, the bonus that it earns and the seat that it
// finishes are not counted as differences.
std::vector<std::string> CompareResumed(const MatchState& left, const MatchState& resumed);

}  // namespace sim
