/*
 * Queues requests as transfers that carry two moments in milliseconds, one for the answer and one
 * for giving up, and takes the time and the network's state from objects that it shares with
 * whoever built it.
 */
#pragma once

#include <vector>

#include "platform/http.h"
#include "platform/memory/virtual_world.h"

namespace platform {

struct NetworkConditions {
    bool isOn = true;
    // One way.
    int delayMillis = 0;
};

// Answers requests as our server would, after a round trip on the virtual clock.
class MemoryHttp : public Http {
public:
    MemoryHttp(const VirtualWorld& world, const NetworkConditions& network)
        : _world(world), _network(network) {}

    HttpRequest Send(HttpMethod method, const std::string& url, int timeoutSeconds) override;
    Reachability GetReachability() const override;

    void Poll();

private:
    struct Transfer {
        std::shared_ptr<HttpResponse> response;
        HttpMethod method;
        std::string url;
        std::int64_t answerAtMillis;
        std::int64_t giveUpAtMillis;
    };

    HttpResponse Answer(const Transfer& transfer) const;

    // Held by reference, like the network conditions: both objects must outlive this one, and a
    // later change to them shows here at once.
    const VirtualWorld& _world;
    const NetworkConditions& _network;
    std::vector<Transfer> _transfers;
};

}  // namespace platform
