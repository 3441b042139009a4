#pragma once

#include <cstddef>

#include "rooms/clock.h"
#include "rooms/service/member_share.h"
#include "rooms/service/quota.h"

// The bounds that keep one client from costing the others anything. docs/protocol.md lists them too.
namespace rooms::limits {

constexpr std::size_t kRequestBytes = 32 * 1024;
constexpr std::size_t kNoticeBytes = 256 * 1024;
constexpr std::size_t kSendQueueBytes = 512 * 1024;
constexpr int kNesting = 4;
constexpr std::size_t kListLength = 128;

constexpr std::size_t kNameBytes = 64;
constexpr std::size_t kShortestSecret = 16;
constexpr std::size_t kFilterTerms = 10;

constexpr std::size_t kRooms = 50'000;
constexpr int kPlayers = 8;
constexpr int kJoinsPerRoom = 1'000'000;
constexpr std::size_t kObjects = 64;
constexpr std::size_t kProperties = 64;
constexpr std::size_t kRoomPropertyBytes = 64 * 1024;
constexpr std::size_t kPlayerPropertyBytes = 8 * 1024;
constexpr int kEmptyRoomTtlMs = 5 * 60 * 1000;

// What one device or one address may hold and do, well above what a game needs: a device plays in one room
// at a time and hosts a new one every few minutes at most; an address may be a home or a whole campus.
constexpr Quota kPerSecret{.roomsAlive = 16,
                           .roomsAMinute = 30,
                           .namedAMinute = 10,
                           .joinsAMinute = 30,
                           .rejoinsAMinute = 60,
                           .namedRooms = 3,
                           .missedNamesAMinute = 20,
                           .findsAMinute = 600,
                           .connections = 16};
constexpr Quota kPerAddress{.roomsAlive = 1024,
                            .roomsAMinute = 512,
                            .namedAMinute = 100,
                            .joinsAMinute = 600,
                            .namedRooms = 256,
                            .missedNamesAMinute = 40,
                            .findsAMinute = 6000,
                            .connections = 1024,
                            .newDevicesAMinute = 60,
                            .unwelcomed = 64,
                            .unfinishedBytes = 4 * 1024 * 1024};
// What each device may do whatever its address has done, so that the first devices of an address cannot
// take all of it: a few joins and rooms, and the look-ups of a game that waits for its team's leader. A
// device is new to its address at most 60 times a minute, which bounds what the floors add up to. Misses
// have no floor, so that room codes stay as hard to learn.
constexpr Quota kFloorPerDevice{.roomsAMinute = 2, .namedAMinute = 2, .joinsAMinute = 3, .findsAMinute = 300};

// What one member may have its room send, well above what a match sends (a roll and a move a turn, a call
// of a few hundred bytes a second at most) and below what a player's slow link reads, so that three members
// who flood still leave it room. A burst takes the largest request twice.
constexpr MemberShare::Rate kMemberShare{
    .messagesASecond = 32, .mostMessages = 128, .bytesASecond = 16 * 1024, .mostBytes = 64 * 1024};

// What all clients together may hold in frames that have not all arrived and in what waits to be sent;
// past either total, a connection keeps up to its floor, enough for a call on its way or a reader a
// little behind, and one that wants more is closed.
constexpr std::size_t kUnfinishedBytesInAll = 64 * 1024 * 1024;
constexpr std::size_t kUnfinishedFloor = 4 * 1024;
constexpr std::size_t kSendQueueBytesInAll = 64 * 1024 * 1024;
constexpr std::size_t kSendQueueFloor = 64 * 1024;

// A client whose requests keep arriving is served this many, then waits for the others' turn.
constexpr int kRequestsPerTurn = 32;

// Either end drops a peer that has sent nothing for this long.
constexpr Millis kSilence = 9000;

}  // namespace rooms::limits
