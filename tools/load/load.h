#pragma once

#include <cstdint>
#include <functional>

#include "rooms/address.h"

namespace load {

constexpr int kClientsPerRoom = 4;
constexpr int kCallsPerRoomAndSecond = 4;
constexpr std::size_t kCallBytes = 900;

// Each client calls once a second.
static_assert(kCallsPerRoomAndSecond == kClientsPerRoom);

struct Plan {
    rooms::Address server;
    int rooms = 1;
    int seconds = 1;
    // Each call reaches its caller too, as an event raised for the whole room, rather than the three others.
    bool toAll = false;
    // How many clients call at the same moment: those that took their seats together, as clients on timers
    // of their own do. With 1, the calls are spread evenly over each second.
    int clump = 1;
    // Called when every room is full, and again when the last call has arrived or been given up.
    std::function<void()> onFilled = [] {};
    std::function<void()> onFinished = [] {};
};

struct Report {
    std::int64_t delivered = 0;
    std::int64_t lost = 0;
    double p50Ms = 0;
    double p99Ms = 0;

    std::string ToJson() const;
};

// When a run's call number `call` is due, in microseconds from the run's start, and which of the `members`
// makes it. Member i sits in room i % rooms, and the members of one clump follow each other.
struct Due {
    std::int64_t micros;
    std::int64_t member;
};
Due GetDue(std::int64_t call, std::int64_t members, int clump);

// How many of the room get each call.
inline int GetReceivers(const Plan& plan) {
    return plan.toAll ? kClientsPerRoom : kClientsPerRoom - 1;
}

// Fills the rooms, has their clients take turns at calling, and leaves. Throws when a room cannot be filled.
Report Run(const Plan& plan);

}  // namespace load
