#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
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
    // Creations under a name that their creator chose, whether the name was free or not.
    int namedAMinute = 0;
    // Seats taken in rooms, not counting a return to one's own seat.
    int joinsAMinute = 0;
    // Returns to one's own seat, each of which sends the whole room. Counted for devices only, so that no
    // neighbour can use them up.
    int rejoinsAMinute = 0;
    // Rooms alive under a name that their creator chose, such as a room code.
    int namedRooms = 0;
    // Joins and creations by name that met no room of that name, a seat not the joiner's, or a name in use.
    int missedNamesAMinute = 0;
    // Look-ups of where a user is, which a game that waits for its team's leader repeats every fifth of a
    // second.
    int findsAMinute = 0;
    int connections = 0;
    // Devices that the key had not seen lately, brought in by a Hello. Counted for addresses only.
    int newDevicesAMinute = 0;
    // Connections not yet past their Hello. Counted for addresses only.
    int unwelcomed = 0;
    // What the frames that have not all arrived take, over all connections. Counted for addresses only.
    std::size_t unfinishedBytes = 0;
};

// What each key (a user id or an address) holds and has done lately, against one quota. Every device that
// plays has an entry for a minute after its last timed event, so an entry is kept small.
class Ledger {
public:
    enum class Held { Rooms, NamedRooms, Connections, Unwelcomed };
    // A device that came in past its address's rate of new devices notes it on itself, as a LateArrival.
    enum class Rate : std::uint8_t {
        RoomsMade,
        NamedMade,
        Joins,
        Rejoins,
        MissedNames,
        Finds,
        NewDevices,
        LateArrival
    };
    static constexpr std::size_t kRates = 8;

    static constexpr Millis kMinute = 60'000;

    explicit Ledger(const Quota& quota) : _quota(quota) {}

    // Keys that the quota does not bound, such as a gateway that speaks for many devices.
    void Exempt(std::unordered_set<std::string> keys) { _exempt = std::move(keys); }

    bool CanHold(const std::string& key, Held what) const;
    int GetHeld(const std::string& key, Held what) const;
    // Whether the key holds anything or has done anything in the last minute.
    bool IsKnown(const std::string& key) const { return _usage.contains(Compact(key)); }
    void Hold(const std::string& key, Held what);
    void Release(const std::string& key, Held what);

    // A question only: what has aged is forgotten by Did and Prune.
    bool CanDo(const std::string& key, Rate what, Millis now) const;
    // What the key did of that kind in the last minute.
    int Count(const std::string& key, Rate what, Millis now) const;
    void Did(const std::string& key, Rate what, Millis now);

    // Sets what one connection's unfinished frames take; false, with nothing changed, when the key's total
    // would then exceed the quota.
    bool HoldUnfinished(const std::string& key, std::size_t before, std::size_t after);

    // Forgets the keys that hold nothing and have done nothing for a minute, looking only at those whose
    // events have aged since the last time. Called at least once a day, since the times are kept to the
    // millisecond in 32 bits.
    void Prune(Millis now);
    std::size_t GetKeyCount() const { return _usage.size(); }

    // A key in 16 bytes: a user id, 32 hex digits, as the bytes that they spell; a key of at most 15 bytes,
    // such as an IPv4 address, as it stands with its length; any other by the start of its SHA-256.
    using Key = std::array<unsigned char, 16>;
    static Key Compact(const std::string& key);
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

private:
    // The times of a key's timed events in the last minute, oldest first. Most keys do one or two things a
    // minute, so a few fit in the entry itself; a key that does more keeps them all on the heap.
    class Recent {
    public:
        // The events of that kind in the minute before `now`.
        int Count(Rate what, Millis now) const;
        // Keeps no more than `most` of one kind, the latest.
        void Add(Rate what, Millis now, int most);
        void Forget(Millis now);
        bool IsEmpty() const { return _inPlace == 0 && !_spilled; }

    private:
        struct Event {
            std::uint32_t time;
            Rate what;
        };
        struct Spilled {
            std::vector<Event> events;
            std::array<int, kRates> counts{};
        };
        static constexpr std::size_t kInPlace = 3;

        void Spill();
        void Unspill();

        std::array<std::uint32_t, kInPlace> _times{};
        std::array<Rate, kInPlace> _whats{};
        std::uint8_t _inPlace = 0;
        std::unique_ptr<Spilled> _spilled;
    };

    struct Usage {
        std::array<int, 4> held{};
        std::size_t unfinishedBytes = 0;
        Recent recent;
    };

    static bool IsIdle(const Usage& usage);
    int Bound(Held what) const;
    int Bound(Rate what) const;
    bool IsExempt(const std::string& key) const { return !_exempt.empty() && _exempt.contains(key); }

    // A timed event's key, in the order of the events. A key that holds something outlives its events and
    // is forgotten when it gives the last of it back.
    struct Aging {
        std::uint32_t time;
        Key key;
    };

    Quota _quota;
    std::unordered_set<std::string> _exempt;
    std::unordered_map<Key, Usage, KeyHash> _usage;
    std::deque<Aging> _aging;
};

}  // namespace rooms
