#pragma once

#include <cstddef>
#include <cstdint>

#include "rooms/clock.h"

namespace rooms {

// What one member of a room may make the room send: so many messages and so many bytes a second, with room
// for a burst. It keeps a member who floods from filling the queues of those who read, however slow their
// link, since every other member's share arrives no faster than it fills.
class MemberShare {
public:
    struct Rate {
        std::int64_t messagesASecond = 0;
        std::int64_t mostMessages = 0;
        std::int64_t bytesASecond = 0;
        std::int64_t mostBytes = 0;
    };

    // Takes a message of that many bytes from the share; false, with nothing taken, when it would overdraw.
    bool Take(const Rate& rate, std::size_t bytes, Millis now);

private:
    static constexpr std::int64_t kPerSecond = 1000;

    // Kept in thousandths, so that every millisecond adds its part however small.
    std::int64_t _messages = -1;
    std::int64_t _bytes = 0;
    Millis _since = 0;
};

}  // namespace rooms
