#pragma once

#include <cstdint>
#include <functional>

#include "rooms/address.h"

namespace load {

constexpr int kClientsPerRoom = 4;
constexpr int kCallsPerRoomAndSecond = 4;
constexpr std::size_t kCallBytes = 900;

struct Plan {
    rooms::Address server;
    int rooms = 1;
    int seconds = 1;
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

// Fills the rooms, has their clients take turns at calling, and leaves. Throws when a room cannot be filled.
Report Run(const Plan& plan);

}  // namespace load
