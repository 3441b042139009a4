#include "sim/resume_check.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "core/constants.h"
#include "match/board/board_layout.h"
#include "match/lookup.h"
#include "match/seat_colors.h"
#include "match/seats/base_player_manager.h"
#include "sim/trace.h"

namespace sim {
namespace {

using namespace Zuvo;
using namespace Zuvo::Dadova;

int Normalised(int routeIndex) {
    return routeIndex >= BoardLayout::Get().GetRouteLength() ? kAlwaysHomeIndex : routeIndex;
}

// Home is always written as 72.
Positions PawnsOf(const GamePlayData& match) {
    Positions pawns;
    for (const PlayerPawnPositionData& entry : match.playerPawnPositionDataList)
        std::ranges::transform(entry.pawnPosIndex, std::back_inserter(pawns[entry.playerId]), Normalised);
    return pawns;
}

// Pawns that stand at home without their bonus yet: a move that was under way has brought them there.
int CountOwedHomeBonuses(const GamePlayData& match) {
    int owed = 0;
    for (const PlayerPawnPositionData& entry : match.playerPawnPositionDataList) {
        for (std::size_t i = 0; i < entry.pawnPosIndex.size(); ++i)
            owed += Normalised(entry.pawnPosIndex[i]) == kAlwaysHomeIndex && !entry.pawnHomeBonusAdded.at(i);
    }
    return owed;
}

std::string TurnOf(const GamePlayData& match) {
    return match.PlayerIds.at(match.currentPlayerTurnIndex);
}

// The track cell of a pawn that is out on the shared track, or none.
std::optional<int> TrackCellOf(const std::string& color, int routeIndex) {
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
            if (TrackCellOf(other, index) == cell)
                return true;
        }
    }
    return false;
}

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
        if (found == resumed.end() || found->second.size() != pawns.size()) {
            differences.push_back(color + "'s pawns are gone");
            continue;
        }
        for (std::size_t i = 0; i < pawns.size(); ++i) {
            const int now = found->second[i];
            if (now == pawns[i])
                continue;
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
void CompareRolls(const GamePlayData& left, const GamePlayData& resumed, int captures,
                  std::vector<std::string>& differences) {
    std::vector<int> rolls = resumed.currentRolls;
    int homeBonuses = CountOwedHomeBonuses(left);
    while (rolls.size() > left.currentRolls.size() &&
           ((rolls.back() == Constants::KIll_BONUS && captures-- > 0) ||
            (rolls.back() == Constants::HOME_BONUS && homeBonuses-- > 0)))
        rolls.pop_back();
    Expect(differences, "the rolls", rolls, left.currentRolls);
}

// The move under way can also bring a seat's last pawn home, which ranks that seat.
void CompareRanking(const GamePlayData& left, const GamePlayData& resumed,
                    std::vector<std::string>& differences) {
    std::vector<std::string> ranking = resumed.winningRankList;
    const Positions pawns = PawnsOf(resumed);
    const auto isFinished = [&](const std::string& color) {
        const auto found = pawns.find(color);
        return found != pawns.end() &&
               std::ranges::all_of(found->second, [](int index) { return index == kAlwaysHomeIndex; });
    };
    if (ranking.size() == left.winningRankList.size() + 1 && isFinished(ranking.back()))
        ranking.pop_back();
    Expect(differences, "the ranking", ranking, left.winningRankList);
}

}  // namespace

std::optional<GamePlayData> ReadMatch() {
    if (!CustomBehaviour::FindObjFromLibrary<BasePlayerManager>())
        return std::nullopt;
    return SeatList().BuildGamePlayData(kNoRoll);
}

std::vector<std::string> CompareResumed(const GamePlayData& left, const GamePlayData& resumed) {
    std::vector<std::string> differences;
    Expect(differences, "the seats", resumed.PlayerIds, left.PlayerIds);
    if (!differences.empty())
        return differences;
    Expect(differences, "the turn of", TurnOf(resumed), TurnOf(left));
    const Positions leftPawns = PawnsOf(left);
    CompareRolls(left, resumed, ComparePawns(leftPawns, PawnsOf(resumed), differences), differences);
    Expect(differences, "rolled", resumed.isRolled, left.isRolled);
    Expect(differences, "a roll again by seat", resumed.DoRollAgain, left.DoRollAgain);
    Expect(differences, "a doublet streak of", resumed.rollStreak, left.rollStreak);
    Expect(differences, "the doublet counted", resumed.isDoubletStreakAdded, left.isDoubletStreakAdded);
    Expect(differences, "barred pawns", resumed.barredPawns, left.barredPawns);
    Expect(differences, "the last moved pawns", resumed.lastMovedPawns, left.lastMovedPawns);
    CompareRanking(left, resumed, differences);
    return differences;
}

}  // namespace sim
