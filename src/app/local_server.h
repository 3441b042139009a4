#pragma once

#include <memory>
#include <optional>

#include "platform/local/server_gate.h"
#include "rooms/embedded_server.h"
#include "rooms/links/link.h"
#include "rooms/links/web_socket_network.h"

// This computer's own room server, looked for while the window opens and draws. Until one has answered as
// ours, the game's calls on it wait at the gate and its links wait to connect; then they go to where it
// answers, or, when none can be had, fail at once, and the game tells the player why.
class LocalServer {
public:
    LocalServer(std::string program, rooms::Address address, platform::ServerGate& gate,
                rooms::Clock clock = rooms::RealClock());
    LocalServer(const LocalServer&) = delete;
    ~LocalServer();

    // Once a frame: a step of the search, never a wait.
    void Poll();
    // A link to the server, which connects once the server is found. It may be created at once.
    std::unique_ptr<rooms::Link> CreateLink();

    const rooms::EmbeddedServer& GetServer() const { return _server; }

private:
    class WaitingLink;

    void Settle();

    rooms::EmbeddedServer _server;
    platform::ServerGate& _gate;
    rooms::EmbeddedServer::State _settled = rooms::EmbeddedServer::State::Looking;
    std::optional<rooms::WebSocketNetwork> _network;
};
