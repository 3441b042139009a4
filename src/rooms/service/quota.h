#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rooms/clock.h"

namespace rooms {

// The bounds on what one device secret, or one address, may hold at once and do in a minute.
struct Quota {
    int roomsAlive = 0;
    int roomsAMinute = 0;
    // Seats taken in rooms, not counting a return to one's own seat.
    int joinsAMinute = 0;
    // Rooms alive under a name that their creator chose, such as a room code.
    int namedRooms = 0;
    // Joins and creations by name that met no room of that name, a seat not the joiner's, or a name in use.
    int missedNamesAMinute = 0;
    int connections = 0;
    // Connections not yet past their Hello. Counted for addresses only.
    int unwelcomed = 0;
    // What the frames that have not all arrived take, over all connections. Counted for addresses only.
    std::size_t unfinishedBytes = 0;
};

// What each key (a user id or an address) holds and has done lately, against one quota.
class Ledger {
public:
    enum class Held { Rooms, NamedRooms, Connections, Unwelcomed };
    enum class Rate { RoomsMade, Joins, MissedNames };

    static constexpr Millis kMinute = 60'000;

    explicit Ledger(const Quota& quota) : _quota(quota) {}

    // Keys that the quota does not bound, such as a gateway that speaks for many devices.
    void Exempt(std::unordered_set<std::string> keys) { _exempt = std::move(keys); }

    bool CanHold(const std::string& key, Held what) const;
    void Hold(const std::string& key, Held what);
    void Release(const std::string& key, Held what);

    bool CanDo(const std::string& key, Rate what, Millis now);
    void Did(const std::string& key, Rate what, Millis now);

    // Sets what one connection's unfinished frames take; false, with nothing changed, when the key's total
    // would then exceed the quota.
    bool HoldUnfinished(const std::string& key, std::size_t before, std::size_t after);

    // Forgets the keys that hold nothing and have done nothing for a minute.
    void Prune(Millis now);
    std::size_t GetKeyCount() const { return _usage.size(); }

private:
    struct Usage {
        std::array<int, 4> held{};
        // Oldest first, and empty ones take no memory: most keys never do anything timed.
        std::array<std::vector<Millis>, 3> recent;
        std::size_t unfinishedBytes = 0;
    };

    static bool IsIdle(const Usage& usage);
    int Bound(Held what) const;
    int Bound(Rate what) const;
    bool IsExempt(const std::string& key) const { return _exempt.contains(key); }

    Quota _quota;
    std::unordered_set<std::string> _exempt;
    std::unordered_map<std::string, Usage> _usage;
};

}  // namespace rooms
