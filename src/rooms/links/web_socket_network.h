#pragma once

#include <functional>
#include <memory>

#include "rooms/address.h"
#include "rooms/clock.h"
#include "rooms/links/link.h"

namespace rooms {

// The way to one real server, for any number of links on one thread. It outlives its links.
class WebSocketNetwork {
public:
    // A secure server's certificate has to name its host and come from an authority that the system trusts,
    // or from one in `extraAuthorityFile`.
    explicit WebSocketNetwork(Address server, const std::string& extraAuthorityFile = "");
    ~WebSocketNetwork();

    // Connections leave from this local address, such as one of loopback's many; by default any.
    void SetLocalHost(std::string host);

    // Pumping the link does the work of the whole network.
    std::unique_ptr<Link> CreateLink();
    // For programs with many links: the link moves only inside Run, which calls back when it has news.
    std::unique_ptr<Link> CreateDrivenLink(std::function<void()> onNews);
    void Run(Millis duration);

private:
    class WebSocketLink;
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace rooms
