/*
 * Turns a match into one plain MatchState, either from the live scene objects or from the record
 * that is being resumed, and then compares two such states. Both readers fold pawn positions,
 * barred pawns and owed bonuses into the same form, so that the comparison can mostly use plain
 * inequality. A move that was under way is the exception: the live reading already has its pawn at
 * the target, while its capture, bonus or ranking turns up only after the resume. The comparison
 * therefore looks at the pawns first, and the captures found there decide which extra rolls are
 * accepted.
 */
#include "sim/match_state.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "core/constants.h"
#include "core/records/game_play_data.h"
#include "core/wallet/data_manager.h"
#include "match/board/board_layout.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/rules/rule_manager.h"
#include "match/seat_colors.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "match/turns/turn_manager.h"

namespace sim {
namespace {

using namespace Zuvo;
using namespace Zuvo::Dadova;

// Every index from the route length upwards becomes the one home value, so that two pawns at home
// compare equal whichever index each source uses for it.
int Normalised(int routeIndex) {
    return routeIndex >= BoardLayout::Get().GetRouteLength() ? kAlwaysHomeIndex : routeIndex;
}

// The active player names the turn when there is one. Otherwise the turn manager's index does, and
// an index past the last seat gives an empty string instead of a read outside the list.
std::string TurnOf(const BasePlayerManager& seats) {
    if (const IPlayer* active = seats.GetActivePlayer())
        return active->GetColorId().stringId;
    const std::vector<BasePlayer*> list = seats.GetSeats();
    const int turn = InScene<TurnManager>().selectedPlayerIndex;
    return turn < std::ssize(list) ? list[turn]->GetColorId().stringId : "";
}

// The track cell of a pawn that is out on the shared track, or none.
std::optional<int> TrackCellOf(const std::string& color, int routeIndex) {
    // A route index counts along the colour's own route, so the same index means different cells
    // for different colours. Pawns of two colours can be compared only by the cell found here.
    const BoardLayout& layout = BoardLayout::Get();
    if (routeIndex < 0 || routeIndex >= layout.GetSharedLength())
        return std::nullopt;
    return layout.GetTrackCell(ColorIndex(color), routeIndex);
}

// A pawn of another colour stood on this pawn's cell in the match that was left, so the move under way can
// have captured it.
bool WasOnTheMoversCell(const Positions& left, const std::string& color, int routeIndex) {
    const std::optional<int> cell = TrackCellOf(color, routeIndex);
    if (!cell)
        return false;
    for (const auto& [other, pawns] : left) {
        if (other == color)
            continue;
        for (const int index : pawns) {
            // A pawn that is off the shared track gives no cell, and an empty optional never
            // equals the cell that was found above, so pawns at base or at home cannot count as
            // the mover.
            if (TrackCellOf(other, index) == cell)
                return true;
        }
    }
    return false;
}

// The resumed value comes first and the one that was left second; swapped arguments would turn the
// message round. T needs a fmt formatter, which fmt/ranges.h supplies for the vectors and sets.
template <class T>
void Expect(std::vector<std::string>& differences, const char* what, const T& resumed, const T& left) {
    if (resumed != left)
        differences.push_back(fmt::format("{} {} instead of {}", what, resumed, left));
}

// Returns how many pawns the move under way may have captured.
int ComparePawns(const Positions& left, const Positions& resumed, std::vector<std::string>& differences) {
    int captures = 0;
    for (const auto& [color, pawns] : left) {
        const auto found = resumed.find(color);
        // A seat with another number of pawns is reported once and skipped, because the loop below
        // uses the same index in both lists.
        if (found == resumed.end() || found->second.size() != pawns.size()) {
            differences.push_back(color + "'s pawns are gone");
            continue;
        }
        for (std::size_t i = 0; i < pawns.size(); ++i) {
            const int now = found->second[i];
            if (now == pawns[i])
                continue;
            // A pawn that went back to base is forgiven only if another colour shared its cell. If
            // red's pawn was on a cell where a blue pawn stood too and is now at base, that is one
            // capture; with no other pawn there it is a difference.
            if (now == kBaseIndex && WasOnTheMoversCell(left, color, pawns[i]))
                ++captures;
            else
                differences.push_back(
                    fmt::format("{} pawn {} stands at {} instead of {}", color, i, now, pawns[i]));
        }
    }
    return captures;
}

// The rolls of the match that was left, and after them the bonuses that its move under way can earn.
void CompareRolls(const MatchState& left, const MatchState& resumed, int captures,
                  std::vector<std::string>& differences) {
    // Works on a copy and strips bonuses from its end, one for each capture or owed home bonus.
    // With {3} left, {3, KIll_BONUS} resumed and one capture, the bonus is dropped and {3}
    // matches; with no capture it stays and is reported. The size test keeps bonuses that were
    // already there before the kill, and keeps back() off an empty list.
    std::vector<int> rolls = resumed.rolls;
    int homeBonuses = left.owedHomeBonuses;
    while (rolls.size() > left.rolls.size() && ((rolls.back() == Constants::KIll_BONUS && captures-- > 0) ||
                                                (rolls.back() == Constants::HOME_BONUS && homeBonuses-- > 0)))
        rolls.pop_back();
    Expect(differences, "the rolls", rolls, left.rolls);
}

// The move under way can also bring a seat's last pawn home, which ranks that seat.
void CompareRanking(const MatchState& left, const MatchState& resumed,
                    std::vector<std::string>& differences) {
    std::vector<std::string> ranking = resumed.ranking;
    const auto isFinished = [&](const std::string& color) {
        const auto found = resumed.pawns.find(color);
        return found != resumed.pawns.end() &&
               std::ranges::all_of(found->second, [](int index) { return index == kAlwaysHomeIndex; });
    };
    // Exactly one extra seat is accepted, and only at the end. If {red} was left and {red, blue}
    // came back, blue is dropped when all its resumed pawns are home; otherwise the longer ranking
    // is reported.
    if (ranking.size() == left.ranking.size() + 1 && isFinished(ranking.back()))
        ranking.pop_back();
    Expect(differences, "the ranking", ranking, left.ranking);
}

}  // namespace

std::optional<MatchState> ReadMatchState() {
    // The lookup comes first, so that SeatList() is asked only when the current device has a seat
    // manager.
    if (!CustomBehaviour::FindObjFromLibrary<BasePlayerManager>() || !SeatList().IsMatchRunning())
        return std::nullopt;
    const BasePlayerManager& seats = SeatList();
    const auto& dice = InScene<DiceRoller>();
    const auto& rules = InScene<RuleManager>();
    // The pawns, barred pawns, repeat rolls and owed bonuses start empty and are filled seat by
    // seat below.
    MatchState state{
        .turn = TurnOf(seats),
        .rolls = dice.GetUnspentRolls(kNoRoll),
        .isRolled = dice.isRolled,
        .doubletStreak = rules.GetDoubletStreak(),
        .isDoubletCounted = rules.isDoubletStreakAdded,
        .ranking = SeatList().GetWinningRank(),
        .coinsAndGems = std::pair(Wallet().GetRewardValue(kCoin), Wallet().GetRewardValue(kGem))};
    for (const BasePlayer* seat : seats.GetSeats()) {
        const std::string& color = seat->GetColorId().stringId;
        if (seat->GetDoRollAgain())
            state.rollsAgain.insert(color);
        const PawnArray& pawns = seat->GetOwnPawns();
        for (int i = 0; i < std::ssize(pawns); ++i) {
            state.pawns[color].push_back(Normalised(RouteIndexOf(*pawns[i])));
            // The condition adds 1 for a pawn that is home with its bonus flag still unset.
            // CompareRolls later accepts that many home bonuses at the end of the resumed rolls.
            state.owedHomeBonuses += PositionOf(*pawns[i]).IsHome() && !pawns[i]->AsPawn().isHomeBonusAdded;
            if (pawns[i]->GetPawnMovementHandler().IsBarred())
                state.barred.emplace(color, i);
        }
    }
    return state;
}

// Must be called while a match is being resumed, since the record is dereferenced at once. The
// wallet stays unset, because the record does not hold it.
MatchState ReadResumedRecord() {
    const GamePlayData& record = *ResumedMatch();
    MatchState state{.turn = record.PlayerIds.at(record.currentPlayerTurnIndex),
                     .rolls = record.currentRolls,
                     .isRolled = record.isRolled || !record.currentRolls.empty(),
                     .doubletStreak = record.rollStreak,
                     .isDoubletCounted = record.isDoubletStreakAdded,
                     .ranking = record.winningRankList};
    for (std::size_t seat = 0; seat < record.PlayerIds.size(); ++seat) {
        const std::string& color = record.PlayerIds[seat];
        // The list may be shorter than the list of seats; a seat beyond its end does not roll
        // again.
        if (seat < record.DoRollAgain.size() && record.DoRollAgain[seat])
            state.rollsAgain.insert(color);
        const auto entry =
            std::ranges::find(record.playerPawnPositionDataList, color, &PlayerPawnPositionData::playerId);
        for (int i = 0; i < kPawnsPerSeat; ++i) {
            state.pawns[color].push_back(Normalised(entry->pawnPosIndex.at(i)));
            state.owedHomeBonuses +=
                state.pawns[color].back() == kAlwaysHomeIndex && !entry->pawnHomeBonusAdded.at(i);
        }
    }
    // The record numbers its barred pawns, while the live reading stores colour and index.
    // Decoding brings them to the same form, and a number that names no pawn is passed over.
    for (const int number : record.barredPawns) {
        if (const std::optional<NumberedPawn> named = DecodePawnNumber(number))
            state.barred.emplace(kColorIds.at(named->colorIndex), named->pawn);
    }
    return state;
}

std::vector<std::string> CompareResumed(const MatchState& left, const MatchState& resumed) {
    std::vector<std::string> differences;
    Expect(differences, "the turn of", resumed.turn, left.turn);
    // ComparePawns runs before the body of CompareRolls, as its argument. It adds the pawn
    // differences to the list and hands over the number of captures that may explain extra rolls.
    CompareRolls(left, resumed, ComparePawns(left.pawns, resumed.pawns, differences), differences);
    Expect(differences, "rolled", resumed.isRolled, left.isRolled);
    Expect(differences, "a roll again for", resumed.rollsAgain, left.rollsAgain);
    Expect(differences, "a doublet streak of", resumed.doubletStreak, left.doubletStreak);
    Expect(differences, "the doublet counted", resumed.isDoubletCounted, left.isDoubletCounted);
    Expect(differences, "barred pawns", resumed.barred, left.barred);
    CompareRanking(left, resumed, differences);
    // Compared only when both sides were read from a live device; a state from a record has no
    // wallet to compare.
    if (left.coinsAndGems && resumed.coinsAndGems)
        Expect(differences, "coins and gems", *resumed.coinsAndGems, *left.coinsAndGems);
    return differences;
}

}  // namespace sim
