#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rooms/address.h"
#include "rooms/config/config_texts.h"
#include "rooms/protocol/limits.h"
#include "server/budget.h"

namespace server {

struct Options {
    // Port 0 takes any free one.
    rooms::Address listen;
    rooms::ConfigSource config;
    // With both, the port speaks only TLS.
    std::string certificateFile;
    std::string keyFile;
    bool exitWhenIdle = false;
    // Addresses and networks that the quotas on addresses do not bound, such as a gateway that speaks for
    // many devices: 192.0.2.7, 192.0.2.0/24, ::1 or 2001:db8::/48.
    std::vector<std::string> unlimitedAddresses;
    // What all clients together may hold in unfinished frames and in their send queues.
    Budget::Bounds unfinished{rooms::limits::kUnfinishedBytesInAll, rooms::limits::kUnfinishedFloor};
    Budget::Bounds queued{rooms::limits::kSendQueueBytesInAll, rooms::limits::kSendQueueFloor};
    // For the rooms' deadlines and their shared clock.
    rooms::Clock clock = rooms::RealClock();
};

// One port on one thread: the room service over WebSocket, and the time and the configuration over HTTP.
class Server {
public:
    // With no room, no client and no request for this long, a server that exits when idle does so.
    static constexpr rooms::Millis kIdleTime = 15'000;

    // Throws when the port or the certificate cannot be used.
    explicit Server(Options options);
    ~Server();

    rooms::Address GetAddress() const;
    // Serves until SIGTERM or SIGINT, or until idle.
    void Run();
    // For a caller with a loop of its own: does what is due, and tells whether the server still runs.
    bool Poll();

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace server
