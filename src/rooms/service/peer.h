#pragma once

#include <string>

#include "rooms/protocol/frame.h"

namespace rooms {

struct Session;
class RoomService;

// The service's way to one client. No operation may call back into the service.
class Peer {
public:
    virtual void Send(const Frame& frame) = 0;
    // Sends what is queued, then ends the connection. The service has already forgotten the peer.
    virtual void Close() = 0;
    // Where the client connects from, as the quotas on addresses count it.
    virtual const std::string& GetAddress() const = 0;
    // The client's Hello was taken: it is no longer a stranger, and speaks for this device.
    virtual void OnWelcomed(const std::string& /*userId*/) {}

protected:
    ~Peer() = default;

private:
    friend class RoomService;
    // The service's record of this client, kept here so that a message finds it without a look-up. Empty
    // before the service opens it and once the service is done with it.
    Session* _session = nullptr;
};

}  // namespace rooms
