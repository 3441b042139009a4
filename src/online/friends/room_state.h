#pragma once

#include "core/records/game_play_data.h"
#include "match/seats/user_data.h"
#include "rooms/value.h"

// What a match with friends keeps in its room. Any member can write it, so each reader checks it first.
namespace Zuvo::Dadova {

// What two devices have to agree on beyond the saved match. A pawn's number is its colour's place in board
// order times four, plus its place in its seat.
// The room's property beside the match's record. Its pawn lists repeat the record's, which older rooms lack.
struct MatchProgress {
    static constexpr const char* kProperty = "MatchProgress";

    // How many rolls, moves and undos have been played.
    int step = 0;
    // For each seat, the pawn that it moved last, or -1.
    std::vector<int> lastMovedPawns;
    // The pawns that a broken blockade bars from the rest of the roll.
    std::vector<int> barredPawns;
};
BOOST_DESCRIBE_STRUCT(MatchProgress, (), (step, lastMovedPawns, barredPawns))

// The match as the room holds it: one record of its state, as every kind of match keeps it, and its step.
struct RoomSnapshot {
    GamePlayData match;
    // How many rolls, moves and undos have been played.
    int step = 0;

    // None unless it is a sound state of the match with these settings.
    static std::optional<RoomSnapshot> Read(const rooms::Properties& properties, const GameData& settings);
    rooms::Properties ToProperties() const;
    // The same seats, turn, rolls and pawns. The bot flags do not count: each device sets them by itself.
    bool HasSameBoard(const RoomSnapshot& other) const;
};

// Whether the seats of the last Start came, as the room's master client decided it, once, for every member.
// Only the master writes it, and only while it is missing; the next Start takes it away.
struct StartDecision {
    static constexpr const char* kProperty = "StartDecision";

    bool isStarted = false;
    // The seats' objects in seat order, when it started.
    std::vector<int> seats;
    // When it was called off: the members whose seats had not come, so that each device knows whose link it
    // was. A member who had left the room is in none.
    std::vector<int> missing;

    // None while the room has not decided, or when what it holds is unsound.
    static std::optional<StartDecision> Read(PlayMode playMode);
    rooms::Properties ToProperties() const;
};
BOOST_DESCRIBE_STRUCT(StartDecision, (), (isStarted, seats, missing))

// The colours of a mode's seats in seat order, as places in board order.
std::vector<int> FindAllPlayerIndex(PlayMode playMode);

// One record for each player in the room, from what they published in the lobby.
std::vector<UserData> BuildSeatRecords(PlayMode playMode);
// The room's records; none unless each seat of the mode has one, with its networked object.
std::optional<std::vector<UserData>> ReadSeatRecords(PlayMode playMode);

}  // namespace Zuvo::Dadova
