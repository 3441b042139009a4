#pragma once

#include <sys/types.h>

#include <memory>

#include "rooms/address.h"
#include "rooms/clock.h"

namespace rooms {

class ServerProbe;

// Keeps a server answering on a loopback port for as long as a game runs. The server is a process of its
// own, so it outlives a killed game and serves every window; it exits once nobody has called for a while.
// Nothing here waits: the game polls it once a frame, so the window opens and draws while it looks.
class EmbeddedServer {
public:
    // A port held by another program is passed over for the next of this many, which every window of
    // this machine tries in the same order, so that they all meet on one server.
    static constexpr int kPortsTried = 4;

    enum class State {
        // Asking the ports in turn, or waiting for the server started on one to answer.
        Looking,
        // A server that has answered as ours is at GetAddress().
        Answering,
        // None can be had; GetProblem() says why.
        Unavailable,
    };

    EmbeddedServer(std::string program, Address address, Clock clock = RealClock());
    ~EmbeddedServer();

    // Takes the next step of the search; once a server answers, now and then calls on it, and replaces
    // one that has gone. Call it once a frame.
    void Poll();
    // Polls until the search has ended, for programs without frames. True when a server answers.
    bool Start();

    State GetState() const { return _state; }
    // Where the server is, which differs from the address given when another program held its port.
    const Address& GetAddress() const { return _address; }
    const std::string& GetProblem() const { return _problem; }
    // Whether every port that it tries is held by another program.
    bool AreAllPortsHeld() const { return _areAllPortsHeld; }
    int GetFirstPort() const { return _firstPort; }

private:
    void Look();
    void AwaitStart();
    void CallNowAndThen();
    void PassOver();
    void GiveUp(std::string problem);
    bool CanListen() const;
    bool Spawn();
    bool HasExited();

    std::string _program;
    Address _address;
    Clock _clock;
    int _firstPort;
    State _state = State::Looking;
    std::unique_ptr<ServerProbe> _probe;
    bool _isStarting = false;
    Millis _startedAt = 0;
    Millis _nextCall = 0;
    pid_t _child = 0;
    std::string _problem;
    bool _areAllPortsHeld = false;
};

}  // namespace rooms
