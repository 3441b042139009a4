#pragma once

#include "rooms/value.h"

namespace rooms {

// A client reads its own write at once, so it has to ignore what the room took before that write.
// Once every write is confirmed, all copies agree with the room.
class PendingWrites {
public:
    void Write(Properties& copy, const Properties& changes);
    void Receive(Properties& copy, const Properties& changes, bool isOwn);

private:
    std::map<std::string, int> _unconfirmed;
};

}  // namespace rooms
