/*
 * Looks through a match record for contradictions and answers with the first fault in words, or an
 * empty string when it finds none. The two public checks each test what their kind of match
 * demands, then share FindFault, which goes through seats, rolls, pawns and flags in that order.
 * The pawn check relies on the colours and the turn index that the seat check has already tested.
 */
#include "match/saved_match_check.h"

#include <map>
#include <set>

#include "core/constants.h"
#include "match/board/board_layout.h"
#include "match/seat_colors.h"

namespace Zuvo::Dadova {
namespace {

bool AreDistinctColors(const std::vector<std::string>& ids) {
    // A repeat makes the set smaller than the list. An empty list passes, which lets a match have
    // no ranking yet.
    return std::set(ids.begin(), ids.end()).size() == ids.size() &&
           std::ranges::all_of(ids, [](const std::string& id) { return ColorIndex(id) >= 0; });
}

bool IsDie(int value) {
    return value >= 1 && value <= 6;
}

std::string FindSeatFault(const GamePlayData& record) {
    const GameData& settings = record.gameData;
    if (settings.gameMode != GameMode::Classic && settings.gameMode != GameMode::Spanish)
        return "unknown rule variant";
    if (settings.playMode < PlayMode::TwoPlayer || settings.playMode > PlayMode::Team ||
        settings.entryFee < 0)
        return "unknown play mode or fee";
    const auto& ids = record.PlayerIds;
    // Fewer seats than the mode has are accepted here; pass-and-play demands the exact number
    // beforehand.
    if (ids.empty() || std::ssize(ids) > SeatCount(settings.playMode))
        return "wrong number of seats";
    if (!AreDistinctColors(ids) || !AreDistinctColors(record.winningRankList))
        return "unknown or repeated colour";
    // Seats must run round the board from the first one, so their quarter turns never fall.
    if (!std::ranges::is_sorted(ids, {}, [&](const std::string& id) { return QuarterTurns(ids[0], id); }))
        return "seats out of board order";
    if (record.currentPlayerTurnIndex < 0 || record.currentPlayerTurnIndex >= std::ssize(ids))
        return "the turn belongs to no seat";
    return {};
}

std::string FindRollFault(const GamePlayData& record) {
    if (record.rollStreak < 0 || record.rollStreak > 100)
        return "impossible doublet streak";
    std::vector<int> unspent = record.totalRolls;
    // Two dice are required only while rolls remain to be spent.
    if (!std::ranges::all_of(unspent, IsDie) || (unspent.size() != 2 && !record.currentRolls.empty()))
        return "impossible dice";
    // One home bonus and one capture bonus may be waiting beside the dice. Each roll uses up its
    // match, so dice of [4, 4] allow two fours and a third is refused.
    unspent.insert(unspent.end(), {Constants::HOME_BONUS, Constants::KIll_BONUS});
    for (const int roll : record.currentRolls) {
        const auto found = std::ranges::find(unspent, roll);
        if (found == unspent.end())
            return "a roll that was not rolled";
        unspent.erase(found);
    }
    return {};
}

// Two colours share a cell only on a Spanish safety space, or while the mover is on its way to a capture.
bool CanShare(const GamePlayData& record, int cell, const std::vector<std::string>& colors) {
    // Three pawns on one cell are refused whatever their colours; a lone pawn passes.
    if (colors.size() != 2)
        return colors.size() < 2;
    if (colors[0] == colors[1])
        return true;
    if (record.gameData.gameMode == GameMode::Spanish && BoardLayout::Get().IsSafetyCell(cell))
        return true;
    const std::string& active = record.PlayerIds[record.currentPlayerTurnIndex];
    // Once the dice are rolled, one of the two must belong to the seat in turn or, in a team
    // match, to the colour opposite it.
    return record.isRolled && std::ranges::any_of(colors, [&](const std::string& color) {
               return color == active ||
                      (record.gameData.playMode == PlayMode::Team && AreOpposite(color, active));
           });
}

std::string FindPawnFault(const GamePlayData& record) {
    const BoardLayout& layout = BoardLayout::Get();
    const auto& entries = record.playerPawnPositionDataList;
    if (entries.size() != record.PlayerIds.size())
        return "a seat without pawns";
    std::map<int, std::vector<std::string>> colorsByCell;
    for (const std::string& id : record.PlayerIds) {
        const auto entry = std::ranges::find(entries, id, &PlayerPawnPositionData::playerId);
        if (entry == entries.end() || entry->pawnPosIndex.size() != kPawnsPerSeat ||
            entry->pawnHomeBonusAdded.size() != kPawnsPerSeat)
            return "a seat without four pawns";
        for (const int index : entry->pawnPosIndex) {
            if (index < kBaseIndex || index > kAlwaysHomeIndex)
                return "a pawn off the board";
            // Only places on the shared track are gathered, by track cell, because the same cell
            // can have different route indexes for different colours. Pawns in the base, in a home
            // column or at home are left out.
            if (index >= 0 && index < layout.GetSharedLength())
                colorsByCell[layout.GetTrackCell(ColorIndex(id), index)].push_back(id);
        }
    }
    for (const auto& [cell, colors] : colorsByCell) {
        if (!CanShare(record, cell, colors))
            return "pawns that cannot share a cell";
    }
    return {};
}

bool IsSeatedPawn(const GamePlayData& record, int number) {
    const std::optional<NumberedPawn> named = DecodePawnNumber(number);
    return named && std::ranges::count(record.PlayerIds, kColorIds[named->colorIndex]) > 0;
}

// Records from before the seats' flags were kept have none; any other has one for each seat.
std::string FindFlagFault(const GamePlayData& record) {
    const std::size_t seats = record.PlayerIds.size();
    if ((!record.DoRollAgain.empty() && record.DoRollAgain.size() != seats) ||
        (!record.lastMovedPawns.empty() && record.lastMovedPawns.size() != seats))
        return "a seat without its flags";
    const auto isPawn = [&](int number) { return IsSeatedPawn(record, number); };
    // For a last moved pawn -1 is accepted as none; among the bars it is a fault.
    if (!std::ranges::all_of(record.barredPawns, isPawn) ||
        !std::ranges::all_of(record.lastMovedPawns,
                             [&](int number) { return number == -1 || isPawn(number); }))
        return "a pawn that is not at the table";
    return {};
}

std::string FindFault(const GamePlayData& record) {
    // FindSeatFault must come first: CanShare indexes PlayerIds by the turn, and FindPawnFault
    // turns colours into track cells.
    for (const auto check : {FindSeatFault, FindRollFault, FindPawnFault, FindFlagFault}) {
        if (std::string fault = check(record); !fault.empty())
            return fault;
    }
    return {};
}

}  // namespace

std::string FindPassAndPlayFault(const GamePlayData& record) {
    const auto& ids = record.PlayerIds;
    if (std::ssize(ids) != SeatCount(record.gameData.playMode))
        return "wrong number of seats";
    // Spare names are accepted; only a shortage is a fault.
    if (!record.userNames || record.userNames->size() < ids.size())
        return "a seat without a name";
    for (const std::string& ranked : record.winningRankList) {
        if (std::ranges::count(ids, ranked) == 0)
            return "a ranked colour without a seat";
    }
    // The ranked colours are seated, and FindFault refuses repeats, so equal sizes mean that each
    // seat is ranked once.
    if (record.isGameOver && record.winningRankList.size() != ids.size())
        return "a result that leaves seats out";
    return FindFault(record);
}

std::string FindOnlineMatchFault(const GamePlayData& record) {
    const std::size_t seats = record.PlayerIds.size();
    // FindFault lets DoRollAgain be empty, but here it must be complete, as must both bot lists.
    if (record.canControllByBot.size() != seats || record.deactiveBot.size() != seats ||
        record.DoRollAgain.size() != seats)
        return "a seat without its flags";
    return FindFault(record);
}

}  // namespace Zuvo::Dadova
