/*
 * Refills two token buckets, one of messages and one of bytes, by the time passed, then charges
 * both or neither.
 */
#include "rooms/service/member_share.h"

#include <algorithm>

namespace rooms {

bool MemberShare::Take(const Rate& rate, std::size_t bytes, Millis now) {
    // A new member starts with a full share.
    if (_messages < 0) {
        _messages = rate.mostMessages * kPerSecond;
        _bytes = rate.mostBytes * kPerSecond;
    } else {
        const std::int64_t elapsed = std::clamp<Millis>(now - _since, 0, kPerSecond * 3600);
        // At 10 messages a second, 50 ms add 500 thousandths, half a message.
        _messages = std::min(_messages + elapsed * rate.messagesASecond, rate.mostMessages * kPerSecond);
        _bytes = std::min(_bytes + elapsed * rate.bytesASecond, rate.mostBytes * kPerSecond);
    }
    // Set on refusals too, since the time up to now is already credited.
    _since = now;
    const std::int64_t weight = static_cast<std::int64_t>(bytes) * kPerSecond;
    if (_messages < kPerSecond || _bytes < weight)
        return false;
    _messages -= kPerSecond;
    _bytes -= weight;
    return true;
}

}  // namespace rooms
