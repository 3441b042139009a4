#pragma once

#include <sys/types.h>

#include "rooms/address.h"
#include "rooms/clock.h"

namespace rooms {

// Keeps a server answering on a loopback port for as long as a game runs. The server is a process of its
// own, so it outlives a killed game and serves every window; it exits once nobody has called for a while.
class EmbeddedServer {
public:
    EmbeddedServer(std::string program, Address address, Clock clock = RealClock());

    // Starts a server unless one answers, and waits briefly for it. False when none answers in the end.
    bool Start();
    // Call it once a frame: now and then it calls on the server, and replaces one that has gone.
    void KeepAlive();

private:
    bool Answers() const;
    bool Spawn();

    std::string _program;
    Address _address;
    Clock _clock;
    Millis _lastCall = 0;
    pid_t _child = 0;
};

}  // namespace rooms
