#pragma once

#include <memory>

#include "rooms/clock.h"
#include "rooms/links/link.h"

namespace rooms {

// The state of one device's way to an in-memory service.
struct Line {
    // Each way.
    Millis delay = 0;
    // A cut loses what is under way. The device notices at once; the service only hears silence.
    bool isCut = false;
};

// A room service and the connections to it, in one process and on any clock. It outlives its links.
class MemoryNetwork {
public:
    explicit MemoryNetwork(Clock clock, std::uint64_t seed = 1);
    ~MemoryNetwork();

    // The link follows later changes to the line, which has to outlive it. Destroying it is a killed app.
    std::unique_ptr<Link> CreateLink(const Line& line);
    // Catches the service up with the clock. Every link does this when it is pumped.
    void Pump();
    std::size_t GetRoomCount() const;

private:
    class MemoryLink;
    struct Connection;
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace rooms
