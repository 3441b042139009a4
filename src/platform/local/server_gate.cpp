/*
 * Stands between the game and the real Http, and decides for each call whether it waits, is sent
 * on or is refused. Send gives the caller a response of the gate's own at once, since the real
 * request may not exist yet. Forward starts that request when the state allows, and Poll copies
 * its answer into the caller's response.
 */
#include "platform/local/server_gate.h"

namespace platform {

ServerGate::ServerGate(Http& http, std::string serverUrl)
    : _http(http), _givenUrl(std::move(serverUrl)), _url(_givenUrl) {}

void ServerGate::Hold() {
    // Calls already sent on are not called back; only later ones wait.
    _state = State::Held;
    _heldPorts.reset();
}

void ServerGate::OpenAt(std::string serverUrl) {
    _state = State::Open;
    _url = std::move(serverUrl);
    _heldPorts.reset();
    // Calls that were sent or refused earlier are still in the list, and Forward passes over them.
    for (Call& call : _calls)
        Forward(call);
}

void ServerGate::Close(std::optional<HeldPorts> heldPorts) {
    _state = State::Closed;
    _heldPorts = heldPorts;
    for (Call& call : _calls)
        Forward(call);
}

HttpRequest ServerGate::Send(HttpMethod method, const std::string& url, int timeoutSeconds) {
    Call& call = _calls.emplace_back(std::make_shared<HttpResponse>(), method, url, timeoutSeconds);
    HttpRequest response = call.response;
    Forward(call);
    return response;
}

Reachability ServerGate::GetReachability() const {
    return _state == State::Closed ? Reachability::NotReachable : _http.GetReachability();
}

void ServerGate::Poll() {
    std::erase_if(_calls, [](const Call& call) {
        // The result is written into the object that the caller already holds. The call leaves the
        // list once that is done.
        if (call.sent && call.sent->IsDone())
            *call.response = *call.sent;
        else if (call.isRefused)
            call.response->result = HttpResult::ConnectionError;
        return call.response->IsDone();
    });
}

// A call on the server's address is moved to where the server is. Every answer, a refusal too, is handed
// on at a poll, as the device's own calls are.
void ServerGate::Forward(Call& call) {
    if (call.sent || call.isRefused)
        return;
    switch (_state) {
        case State::Held:
            return;
        case State::Closed:
            call.isRefused = true;
            return;
        case State::Open:
            break;
    }
    std::string url = call.url;
    // If A was given and the server is at B, A/config goes out as B/config. Other addresses are
    // sent unchanged, though they wait and are refused like the rest.
    if (url.starts_with(_givenUrl))
        url.replace(0, _givenUrl.size(), _url);
    call.sent = _http.Send(call.method, url, call.timeoutSeconds);
}

}  // namespace platform
