#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/rules/match_state.h"
#include "match/rules/rule_book.h"

namespace Zuvo::Dadova::Rules {

// Where a pawn stands and what stands around it, read from a match state. The move check lives here, once for
// both variants.
class BoardView {
public:
    // A pawn in transit is left out of the blockades: it has left its cell and not yet formed one on the
    // next.
    BoardView(const MatchState& state, const RuleBook& book, int pawnInTransit = -1);

    int PlaceOf(int pawn) const;
    // The track cell under the pawn, or -1 off the track (base, home column, home).
    int TrackCellOf(int pawn) const;
    // The pawns on a track cell, in seat order, each seat's in pawn order.
    std::vector<int> PawnsOn(int trackCell) const;
    bool IsBlockade(int trackCell) const;
    // The pawns that the seat plays: its own, or in a team match, once it has finished, its team-mate's.
    std::vector<int> PlayedPawns(int seat) const;
    int PlayedColor(int seat) const;
    bool IsFinished(int seat) const;

    // Why the pawn may not move by the amount, or empty when it may. A pawn in its base or at home never
    // moves by a roll, without a reason given.
    std::string MoveRefusal(int pawn, int amount) const;
    bool CanMove(int pawn, int amount) const;
    // The rolls, in order and as often as they occur, by which the pawn may move.
    std::vector<int> ApplicableRolls(int pawn, const std::vector<int>& rolls) const;
    bool CanMoveAny(int pawn, const std::vector<int>& rolls) const {
        return !ApplicableRolls(pawn, rolls).empty();
    }

private:
    static constexpr int kPawnCount = kColorCount * kPawnsPerSeat;

    const MatchState& _state;
    const RuleBook& _book;
    // By pawn number: its place, and its track cell or -1; and the seated pawns in seat order.
    std::array<int, kPawnCount> _places;
    std::array<int, kPawnCount> _cells;
    std::array<int, kPawnCount> _seated;
    int _seatedCount = 0;
    // By track cell: how many pawns stand there, the one in transit left out.
    std::array<int, RuleBook::kMostTrackCells> _standing{};
};

}  // namespace Zuvo::Dadova::Rules
