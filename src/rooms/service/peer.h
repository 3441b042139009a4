#pragma once

#include <memory>
#include <string>

namespace rooms {

// One encoded notice, shared by everyone who is sent it.
using Frame = std::shared_ptr<const std::string>;

// The service's way to one client. Neither operation may call back into the service.
class Peer {
public:
    virtual void Send(const Frame& frame) = 0;
    // Sends what is queued, then ends the connection. The service has already forgotten the peer.
    virtual void Close() = 0;

protected:
    ~Peer() = default;
};

}  // namespace rooms
