/*
 * Counts own writes per key that the room has yet to echo; until the count runs out, received
 * values for that key are discarded.
 */
#include "rooms/client/pending_writes.h"

namespace rooms {

void PendingWrites::Write(Properties& copy, const Properties& changes) {
    Apply(copy, changes);
    for (const auto& [key, value] : changes)
        ++_unconfirmed[key];
}

void PendingWrites::Receive(Properties& copy, const Properties& changes, bool isOwn) {
    Properties settled;
    for (const auto& [key, value] : changes) {
        const auto pending = _unconfirmed.find(key);
        if (pending != _unconfirmed.end()) {
            // With two writes pending, the first own echo leaves 1 and is skipped; the second
            // reaches 0 and is applied.
            if (!isOwn || --pending->second > 0)
                continue;
            _unconfirmed.erase(pending);
        }
        settled.emplace(key, value);
    }
    Apply(copy, settled);
}

}  // namespace rooms
