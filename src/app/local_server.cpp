/*
 * Lets the game use a room server before it is known where, or whether, that server answers. Poll
 * advances the search, and each time the result changes Settle records it, then opens or closes
 * the gate for calls. Links made by CreateLink read that recorded result: they queue messages
 * until it is Answering, then create a real link and pass everything to it. The links keep a
 * reference to the LocalServer, so it has to outlive them.
 */
#include "app/local_server.h"

#include <spdlog/spdlog.h>

#include <vector>

// Holds what the game sends until the server is found, then passes everything on to a real link.
class LocalServer::WaitingLink final : public rooms::Link {
public:
    explicit WaitingLink(LocalServer& server) : _server(server) {}

    // Opening starts a fresh conversation, so messages queued before it are dropped. If the server
    // is already found the real link opens here, otherwise Pump opens it later.
    void Open() override {
        _isOpen = true;
        _queued.clear();
        if (Attach())
            _link->Open();
    }

    void Close() override {
        _isOpen = false;
        _queued.clear();
        if (_link)
            _link->Close();
    }

    // Before the real link exists, a message is kept only while this link is open; on a closed one
    // it is dropped.
    void Send(std::string message) override {
        if (_link)
            _link->Send(std::move(message));
        else if (_isOpen)
            _queued.push_back(std::move(message));
    }

    void Pump() override {
        // The real link is opened before the queue is sent, and the queue goes out in the order it
        // was filled. The exchange leaves it empty, so nothing is sent twice.
        if (!_link && _isOpen && Attach()) {
            _link->Open();
            for (std::string& message : std::exchange(_queued, {}))
                _link->Send(std::move(message));
        }
        if (_link)
            _link->Pump();
    }

    std::optional<std::string> Receive() override { return _link ? _link->Receive() : std::nullopt; }

    // Waiting for a search still under way does not count as broken. An unopened link does, and so
    // does one whose server turned out to be unavailable.
    bool IsBroken() const override {
        if (_link)
            return _link->IsBroken();
        return !_isOpen || _server._server.GetState() == rooms::EmbeddedServer::State::Unavailable;
    }

private:
    // _network stays filled if the server later becomes unavailable, so the test of _settled is
    // what stops new connections then. A link that is already attached keeps its connection.
    bool Attach() {
        if (!_link && _server._network && _server._settled == rooms::EmbeddedServer::State::Answering)
            _link = _server._network->CreateLink();
        return _link != nullptr;
    }

    LocalServer& _server;
    std::unique_ptr<rooms::Link> _link;
    bool _isOpen = false;
    std::vector<std::string> _queued;
};

LocalServer::LocalServer(std::string program, rooms::Address address, platform::ServerGate& gate,
                         rooms::Clock clock)
    : _server(std::move(program), std::move(address), std::move(clock)), _gate(gate) {
    _gate.Hold();
}

LocalServer::~LocalServer() = default;

void LocalServer::Poll() {
    // Settle runs once for each change of result. While the search is on, the last result stands.
    _server.Poll();
    // Answering can still turn to unavailable, when another program takes the port.
    if (_server.GetState() != _settled && _server.GetState() != rooms::EmbeddedServer::State::Looking)
        Settle();
}

std::unique_ptr<rooms::Link> LocalServer::CreateLink() {
    return std::make_unique<WaitingLink>(*this);
}

void LocalServer::Settle() {
    const rooms::EmbeddedServer& server = _server;
    _settled = server.GetState();
    if (server.GetState() == rooms::EmbeddedServer::State::Answering) {
        if (server.GetAddress().port != std::to_string(server.GetFirstPort()))
            spdlog::info("Another program holds port {}, so this machine's games meet on port {}",
                         server.GetFirstPort(), server.GetAddress().port);
        _network.emplace(server.GetAddress());
        _gate.OpenAt(server.GetAddress().GetHttpUrl());
        return;
    }
    spdlog::warn("{}, so there is only pass-and-play", server.GetProblem());
    std::optional<platform::HeldPorts> held;
    // The range includes both ends: a first port of 100 with 3 ports tried gives 100 to 102.
    // Without this case the gate is closed with no range.
    if (server.AreAllPortsHeld())
        held = platform::HeldPorts{server.GetFirstPort(),
                                   server.GetFirstPort() + rooms::EmbeddedServer::kPortsTried - 1};
    _gate.Close(held);
}
