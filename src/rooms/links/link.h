#pragma once

#include <optional>
#include <string>

namespace rooms {

// A client's connection to the service: whole messages, in order, until it breaks. It never blocks.
class Link {
public:
    virtual ~Link() = default;

    // Starts a new connection in place of any earlier one. Messages can be sent at once.
    virtual void Open() = 0;
    // Sends what is queued, then ends the connection.
    virtual void Close() = 0;
    virtual void Send(std::string message) = 0;
    // Does the sending and receiving that is due.
    virtual void Pump() = 0;
    virtual std::optional<std::string> Receive() = 0;
    // True once the connection has failed or the service has ended it.
    virtual bool IsBroken() const = 0;
};

}  // namespace rooms
