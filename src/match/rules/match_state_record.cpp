/*
 * Turns a GamePlayData record into the MatchState that the rules work on, and back. Reading throws
 * on seats it cannot make sense of, then fills in the turn, rolls, bars and ranking, and a missing
 * flag falls back to a default. Writing goes through the seats in order, so that colours, pawn
 * lists and flags line up by index. It also asks LegalSteps once, as the bars it writes depend on
 * what is offered.
 */
#include "match/rules/match_state_record.h"

#include <algorithm>
#include <stdexcept>

#include "match/rules/board_view.h"
#include "match/rules/legal_steps.h"

namespace Zuvo::Dadova::Rules {
namespace {

int ReadColor(const std::string& name) {
    const int color = ColorIndex(name);
    if (color < 0)
        throw std::invalid_argument("no colour is called " + name);
    return color;
}

SeatState ReadSeat(const GamePlayData& record, std::size_t index, const RuleBook& book) {
    SeatState seat{.color = ReadColor(record.PlayerIds[index])};
    const PlayerPawnPositionData& entry = record.playerPawnPositionDataList.at(index);
    // The entry is taken by position, so the pawn lists must run in the order of PlayerIds. The
    // sizes are checked here because the loop below indexes both lists up to kPawnsPerSeat.
    if (entry.playerId != record.PlayerIds[index] || entry.pawnPosIndex.size() != kPawnsPerSeat ||
        entry.pawnHomeBonusAdded.size() != kPawnsPerSeat)
        throw std::invalid_argument("the pawns of seat " + std::to_string(index) + " do not match it");
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
        const int place = entry.pawnPosIndex[pawn];
        if (place < kBaseIndex)
            throw std::invalid_argument("a pawn stands before its base");
        // A place at or past the end of the route becomes RouteLength(), the lowest place that
        // IsHome accepts, so home has one value in the state.
        seat.pawns[pawn] = std::min(place, book.RouteLength());
        seat.homeBonus[pawn] = entry.pawnHomeBonusAdded[pawn];
    }
    seat.rollAgain = index < record.DoRollAgain.size() && record.DoRollAgain[index];
    // A number that names no pawn is passed over, and lastMoved keeps its default.
    if (index < record.lastMovedPawns.size() && DecodePawnNumber(record.lastMovedPawns[index]))
        seat.lastMoved = record.lastMovedPawns[index];
    return seat;
}

PlayerPawnPositionData WriteSeat(const MatchState& state, const SeatState& seat, const RuleBook& book) {
    PlayerPawnPositionData entry{.playerId = kColorIds[seat.color]};
    const bool isRanked = std::ranges::count(state.ranking, seat.color) > 0;
    // Once the match is over, a ranked seat with one pawn at place 10 is not all home, so its
    // pawns keep their places; before the end, being ranked is enough.
    const bool isAllHome = std::ranges::all_of(seat.pawns, [&](int place) { return book.IsHome(place); });
    // A ranked seat is written home, so that after a team take-over its entry never holds its team-mate's
    // pawns; the losers that the end ranks are written where they stand.
    const bool isWrittenHome = isRanked && (!state.over || isAllHome);
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
        entry.pawnPosIndex.push_back(isWrittenHome ? kAlwaysHomeIndex : seat.pawns[pawn]);
        // A seat written home also has its home bonuses marked as added, whatever the state holds.
        entry.pawnHomeBonusAdded.push_back(isWrittenHome || seat.homeBonus[pawn]);
    }
    return entry;
}

// A pawn that a blockade break offers is not sitting out while the offer stands.
std::vector<int> OfferedPawns(const MatchState& state, const RuleBook& book) {
    std::vector<int> pawns;
    for (const Step& step : LegalSteps(state, book)) {
        if (step.kind != StepKind::Roll)
            pawns.push_back(step.pawn);
    }
    return pawns;
}

}  // namespace

MatchState FromRecord(const GamePlayData& record, const RuleBook& book) {
    // An empty seat list is refused here, as the turn below is taken modulo the seat count.
    if (record.PlayerIds.empty() || record.playerPawnPositionDataList.size() != record.PlayerIds.size())
        throw std::invalid_argument("the record's seats and pawn lists differ");
    MatchState state{.settings = record.gameData};
    for (std::size_t index = 0; index < record.PlayerIds.size(); ++index) {
        state.seats.push_back(ReadSeat(record, index, book));
        // The seat just added counts itself, so a count of 2 means that an earlier one has the
        // same colour.
        if (std::ranges::count(state.seats, state.seats.back().color, &SeatState::color) > 1)
            throw std::invalid_argument("the record seats " + record.PlayerIds[index] + " twice");
    }
    // A negative index becomes seat 0 and one too high wraps: 5 with 4 seats gives seat 1.
    state.turn = std::max(0, record.currentPlayerTurnIndex) % std::ssize(state.seats);
    state.rolls = record.currentRolls;
    state.dice = record.totalRolls;
    // Unspent rolls show that the seat has rolled, even where the flag is unset.
    state.rolled = record.isRolled || !record.currentRolls.empty();
    state.doubletStreak = record.rollStreak;
    state.doubletCounted = record.isDoubletStreakAdded;
    for (const int pawn : record.barredPawns) {
        if (DecodePawnNumber(pawn))
            state.barred.push_back(pawn);
    }
    // The bars are looked up by binary search, here and in the rule walk, which needs them in
    // ascending order.
    std::ranges::sort(state.barred);
    for (const std::string& color : record.winningRankList)
        state.ranking.push_back(ReadColor(color));
    state.over = record.isGameOver;
    return state;
}

GamePlayData ToRecord(const MatchState& state, const RuleBook& book) {
    GamePlayData record{.gameData = state.settings};
    const std::vector<int> offered = OfferedPawns(state, book);
    for (const SeatState& seat : state.seats) {
        record.PlayerIds.push_back(kColorIds[seat.color]);
        record.playerPawnPositionDataList.push_back(WriteSeat(state, seat, book));
        record.DoRollAgain.push_back(seat.rollAgain);
        record.lastMovedPawns.push_back(seat.lastMoved);
        for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
            const int number = PawnNumber(seat.color, pawn);
            if (std::ranges::binary_search(state.barred, number) && std::ranges::count(offered, number) == 0)
                record.barredPawns.push_back(number);
        }
    }
    record.currentPlayerTurnIndex = state.turn;
    record.rollStreak = state.doubletStreak;
    record.currentRolls = state.rolls;
    record.totalRolls = state.dice;
    record.isRolled = state.rolled;
    for (const int color : state.ranking)
        record.winningRankList.push_back(kColorIds[color]);
    record.isDoubletStreakAdded = state.doubletCounted;
    record.isGameOver = state.over;
    return record;
}

}  // namespace Zuvo::Dadova::Rules
