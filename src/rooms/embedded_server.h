#pragma once

#include <sys/types.h>

#include "rooms/address.h"
#include "rooms/clock.h"

namespace rooms {

// Keeps a server answering on a loopback port for as long as a game runs. The server is a process of its
// own, so it outlives a killed game and serves every window; it exits once nobody has called for a while.
class EmbeddedServer {
public:
    // A port held by another program is passed over for the next of this many, which every window of
    // this machine tries in the same order, so that they all meet on one server.
    static constexpr int kPortsTried = 4;

    EmbeddedServer(std::string program, Address address, Clock clock = RealClock());

    // Finds a server that answers, or starts one, without waiting for it to answer. False when no port
    // could be had; GetProblem() then says why.
    bool Launch();
    // Waits briefly for the server that Launch started. False when none answers in the end.
    bool WaitUntilAnswering();
    // Both of them.
    bool Start() { return Launch() && WaitUntilAnswering(); }
    // Call it once a frame: now and then it calls on the server, and replaces one that has gone.
    void KeepAlive();

    // Where the server is, which differs from the address given when another program held its port.
    const Address& GetAddress() const { return _address; }
    const std::string& GetProblem() const { return _problem; }

private:
    enum class Holder { Nobody, Ours, Stranger };
    Holder GetHolder() const;
    bool CanListen() const;
    bool Spawn();
    bool HasExited();

    std::string _program;
    Address _address;
    Clock _clock;
    Millis _lastCall = 0;
    pid_t _child = 0;
    std::string _problem;
};

}  // namespace rooms
