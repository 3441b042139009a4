#pragma once

#include <optional>

#include "rooms/client/client.h"
#include "rooms/links/memory_network.h"
#include "rooms/links/web_socket_network.h"

namespace drive {

// The room service that the driver's devices share: one in memory on the virtual clock, or a real server.
class RoomAccess {
public:
    // With an empty address the service is in memory.
    RoomAccess(const std::string& server, rooms::Clock virtualClock, std::uint64_t seed);

    bool IsReal() const { return _sockets.has_value(); }
    // The line has to outlive the client. On the way to a real server it can be cut, but adds no delay.
    std::unique_ptr<rooms::Client> CreateClient(const rooms::Line& line, std::string secret);
    // Lets the service catch up with the clock. A real one keeps real time, so this waits for it instead.
    void Advance(double seconds);

private:
    rooms::Clock _clock;
    std::optional<rooms::MemoryNetwork> _memory;
    std::optional<rooms::WebSocketNetwork> _sockets;
    double _dueMillis = 0;
};

}  // namespace drive
