#pragma once

#include <cstddef>

#include "rooms/clock.h"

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

// Either end drops a peer that has sent nothing for this long.
constexpr Millis kSilence = 9000;

}  // namespace rooms::limits
