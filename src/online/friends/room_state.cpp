/*
 * Turns the room's text properties into checked records and back again. Each reader parses the
 * text, tests it against the mode or settings of the match, and gives back nothing when a test
 * fails, so callers must handle an empty result. The seat order from FindAllPlayerIndex is what
 * the checks of seats, the building of seat records and their reading all measure against.
 */
#include "online/friends/room_state.h"

#include <algorithm>

#include "core/constants.h"
#include "core/json/engine_types.h"
#include "match/saved_match_check.h"
#include "match/seat_colors.h"
#include "online/peer_input.h"
#include "online/room_service.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kMostSteps = 1'000'000;

std::string TextOf(const rooms::Properties& properties, const std::string& key) {
    const std::string* text = rooms::Find(properties, key).AsText();
    return text ? *text : "";
}

// Tests the players against the colours of the mode: they must stand in board order, and each
// player and each ranked winner must have a colour that the mode seats. A team match that is still
// running also needs all its colours present.
bool FitsSeats(const GamePlayData& match) {
    const PlayMode mode = match.gameData.playMode;
    const auto isSeated = [colors = FindAllPlayerIndex(mode)](const std::string& color) {
        return std::ranges::count(colors, ColorIndex(color)) > 0;
    };
    // A team match ends with its first leaver.
    const bool isComplete =
        mode != PlayMode::Team || match.isGameOver || match.PlayerIds.size() == kColorCount;
    return isComplete && std::ranges::is_sorted(match.PlayerIds, {}, ColorIndex) &&
           std::ranges::all_of(match.PlayerIds, isSeated) &&
           std::ranges::all_of(match.winningRankList, isSeated);
}

// The step is bounded at both ends, and there must be one last moved pawn for each player still in
// the match, so the list can be matched to the players by place.
bool Fits(const MatchProgress& progress, const GamePlayData& match) {
    return progress.step >= 0 && progress.step <= kMostSteps &&
           progress.lastMovedPawns.size() == match.PlayerIds.size();
}

}  // namespace

std::optional<RoomSnapshot> RoomSnapshot::Read(const rooms::Properties& properties,
                                               const GameData& settings) {
    auto match = PeerInput::Parse<GamePlayData>(TextOf(properties, Constants::GAME_PLAY_DATA));
    auto progress = PeerInput::Parse<MatchProgress>(TextOf(properties, MatchProgress::kProperty));
    // The null tests come first because the later ones dereference both results. Settings that
    // differ from the caller's in any compared field also refuse the room.
    if (!match || !progress || match->gameData != settings || !FindOnlineMatchFault(*match).empty() ||
        !FitsSeats(*match) || !Fits(*progress, *match))
        return std::nullopt;
    // A room written before the record kept the pawn lists has them only beside it.
    if (match->lastMovedPawns.empty() && match->barredPawns.empty()) {
        match->lastMovedPawns = progress->lastMovedPawns;
        match->barredPawns = progress->barredPawns;
        // The lists came in after the first check of the record, so the whole record is checked
        // again with them inside.
        if (!FindOnlineMatchFault(*match).empty())
            return std::nullopt;
    }
    return RoomSnapshot{std::move(*match), progress->step};
}

// The pawn lists go out twice, in the record and in the progress, since Read tests the progress
// list even when it takes the pawns from the record. Read takes the rolls from the record and not
// from their own property.
rooms::Properties RoomSnapshot::ToProperties() const {
    const MatchProgress progress{
        .step = step, .lastMovedPawns = match.lastMovedPawns, .barredPawns = match.barredPawns};
    return {{Constants::GAME_PLAY_DATA, Utility::SerializeObject(match)},
            {Constants::CURRENT_ROLLS, Utility::SerializeObject(match.currentRolls)},
            {MatchProgress::kProperty, Utility::SerializeObject(progress)}};
}

// The step and the pawn lists are left out, so two snapshots with different step numbers can still
// count as the same board. Pawns are compared by position index alone, in list order.
bool RoomSnapshot::HasSameBoard(const RoomSnapshot& other) const {
    const auto essence = [](const GamePlayData& record) {
        return std::tie(record.PlayerIds, record.currentPlayerTurnIndex, record.isRolled, record.currentRolls,
                        record.rollStreak, record.winningRankList, record.isGameOver);
    };
    constexpr auto kPawns = &PlayerPawnPositionData::pawnPosIndex;
    return essence(match) == essence(other.match) &&
           std::ranges::equal(match.playerPawnPositionDataList, other.match.playerPawnPositionDataList, {},
                              kPawns, kPawns);
}

std::optional<StartDecision> StartDecision::Read(PlayMode playMode) {
    auto decision = PeerInput::Parse<StartDecision>(GetRoomText(kProperty));
    if (!decision)
        return std::nullopt;
    // A started decision needs one object per seat in strictly rising order and nobody missing:
    // for two seats, 4 and 9 pass, while 9 and 4, or 4 and 4, fail. A cancelled one must name no
    // seats, and no more missing members than the mode has seats.
    const bool isSound =
        decision->isStarted
            ? std::ssize(decision->seats) == SeatCount(playMode) && std::ranges::is_sorted(decision->seats) &&
                  std::ranges::adjacent_find(decision->seats) == decision->seats.end() &&
                  decision->missing.empty()
            : decision->seats.empty() && std::ssize(decision->missing) <= SeatCount(playMode);
    if (!isSound)
        Log::Warning("The room's start decision is unsound");
    return isSound ? decision : std::nullopt;
}

rooms::Properties StartDecision::ToProperties() const {
    return {{kProperty, Utility::SerializeObject(*this)}};
}

std::vector<int> FindAllPlayerIndex(PlayMode playMode) {
    std::vector<int> colors;
    for (int seat = 0; seat < SeatCount(playMode); ++seat)
        colors.push_back(SeatColorIndex(SeatCount(playMode), seat));
    return colors;
}

// Needs a current room, since its player list is read directly. The colour comes from a player's
// place in that list, so a wrong published index is logged but changes nothing. With fewer players
// than seats the result is shorter, and the object ids are left for others to fill in.
std::vector<UserData> BuildSeatRecords(PlayMode playMode) {
    const std::vector<int> colors = FindAllPlayerIndex(playMode);
    const std::vector<rooms::Player>& players = Rooms().GetRoom()->players;
    std::vector<UserData> records;
    for (std::size_t seat = 0; seat < std::min(colors.size(), players.size()); ++seat) {
        const rooms::Properties& published = players[seat].properties;
        // An honest index follows from the order of joining, and any other would take somebody's colour.
        if (rooms::Find(published, Constants::PLAYER_INDEX).AsInt() != colors[seat])
            Log::Warning("A player claims a seat that is not theirs");
        records.push_back({.colorID = kColorIds[colors[seat]],
                           .playerData = PeerInput::ReadProfile(TextOf(published, Constants::PLAYER_DATA))});
    }
    return records;
}

std::optional<std::vector<UserData>> ReadSeatRecords(PlayMode playMode) {
    auto records = PeerInput::Parse<std::vector<UserData>>(GetRoomText(Constants::USER_DATAS_KEY));
    const auto colorOf = [](const UserData& record) { return ColorIndex(record.colorID); };
    // The comparison covers length as well as order, so a missing, extra or swapped colour refuses
    // the whole list.
    if (!records || !std::ranges::equal(*records, FindAllPlayerIndex(playMode), {}, colorOf))
        return std::nullopt;
    int lastViewId = 0;
    for (UserData& record : *records) {
        // Ids must be positive and strictly rising, because each is compared with the one before,
        // starting from 0: 3, 7, 9 pass, while 3, 3 or a leading 0 fail.
        if (record.photonViewId <= std::exchange(lastViewId, record.photonViewId))
            return std::nullopt;
        record.playerData = PeerInput::BoundProfile(std::move(record.playerData));
    }
    return records;
}

}  // namespace Zuvo::Dadova
