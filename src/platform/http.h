#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class HttpMethod { Head, Get };
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError };

// Names are capitalised ("Date", "Content-Type") whatever the server sent.
using HttpHeaders = std::map<std::string, std::string>;

struct HttpResponse {
    // ConnectionError: no answer in time. ProtocolError: an answer with an error status.
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    HttpHeaders headers;
    std::string body;

    bool IsDone() const { return result != HttpResult::InProgress; }
};

// A request under way; its response is filled in between two frames.
using HttpRequest = std::shared_ptr<const HttpResponse>;

enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

// The ports that this computer's own game server may take, all of them held by other programs.
struct HeldPorts {
    int first = 0;
    int last = 0;
};

class Http {
public:
    virtual ~Http() = default;
    virtual HttpRequest Send(HttpMethod method, const std::string& url, int timeoutSeconds) = 0;
    // What the device says of its network, without asking anybody.
    virtual Reachability GetReachability() const = 0;
    // Set when the game plays through a server of this computer that could not start for want of a port.
    virtual std::optional<HeldPorts> GetHeldPorts() const { return std::nullopt; }
};

}  // namespace platform
