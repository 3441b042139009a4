#pragma once

#include <vector>

#include "platform/http.h"

namespace platform {

// The game's calls on its server pass here. While the server's place is still being looked for they wait,
// so that nothing is said to a program that has not answered as our server; then they go to where it was
// found, or fail at once when none could be had. Open at the given address unless held.
class ServerGate : public Http {
public:
    ServerGate(Http& http, std::string serverUrl);
    ServerGate(const ServerGate&) = delete;

    // Calls wait from now on.
    void Hold();
    // The server answers here, which can differ from the address that the game was given.
    void OpenAt(std::string serverUrl);
    // No server can be had: calls fail at once, and the device reports no network. With the ports, the
    // player is told that other programs hold all of them.
    void Close(std::optional<HeldPorts> heldPorts);

    HttpRequest Send(HttpMethod method, const std::string& url, int timeoutSeconds) override;
    Reachability GetReachability() const override;
    std::optional<HeldPorts> GetHeldPorts() const override { return _heldPorts; }

    // Hands on what the requests sent on have brought.
    void Poll();

private:
    enum class State { Held, Open, Closed };
    struct Call {
        std::shared_ptr<HttpResponse> response;
        HttpMethod method;
        std::string url;
        int timeoutSeconds;
        HttpRequest sent = nullptr;
        bool isRefused = false;
    };

    void Forward(Call& call);

    Http& _http;
    const std::string _givenUrl;
    std::string _url;
    State _state = State::Open;
    std::optional<HeldPorts> _heldPorts;
    std::vector<Call> _calls;
};

}  // namespace platform
