/*
 * Counts what each key holds and has lately done, in one map from a 16-byte key to its usage, and
 * answers whether one more fits the bound. Hold and Did record without checking, so a caller asks
 * CanHold or CanDo first; HoldUnfinished checks and records in one step. Each event that Did
 * records goes both into its key's entry and to the back of one queue shared by all keys, which
 * Prune walks from the front. Release and Prune erase an entry that they leave with nothing held
 * and no event remembered.
 */
#include "rooms/service/quota.h"

#include <algorithm>
#include <string_view>

#include "rooms/digest.h"

namespace rooms {
namespace {

template <class Enum>
std::size_t At(Enum what) {
    return static_cast<std::size_t>(what);
}

std::uint32_t Stamp(Millis time) {
    return static_cast<std::uint32_t>(time);
}

// The clock never runs backwards, and a stamp is forgotten long before 32 bits of milliseconds come round,
// so the difference of the stamps is the age.
bool IsLive(std::uint32_t stamp, Millis now) {
    // Unsigned subtraction carries across the wrap: a stamp of 4294967290 seen at stamp 4 gives an
    // age of 10 ms. At exactly kMinute an event is no longer live.
    return Stamp(now) - stamp < static_cast<std::uint32_t>(Ledger::kMinute);
}

// Capitals are refused, so an id spelled with them is hashed by Compact and gets a different key
// from its lower-case spelling.
int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

}  // namespace

Ledger::Key Ledger::Compact(const std::string& key) {
    Key compact{};
    if (key.size() == 2 * compact.size()) {
        std::size_t at = 0;
        for (; at < compact.size(); ++at) {
            const int high = HexDigit(key[2 * at]), low = HexDigit(key[2 * at + 1]);
            if (high < 0 || low < 0)
                break;
            compact[at] = static_cast<unsigned char>(high << 4 | low);
        }
        if (at == compact.size())
            return compact;
        compact = {};
    }
    if (key.size() < compact.size()) {
        std::ranges::copy(key, compact.begin());
        // At most 15 characters were copied, so the last byte is free for the length: "abc" ends
        // in 3. It keeps a key apart from a longer one that differs only by zero bytes at its end.
        compact.back() = static_cast<unsigned char>(key.size());
        return compact;
    }
    const Sha256Digest digest = Sha256(key);
    std::copy_n(digest.begin(), compact.size(), compact.begin());
    return compact;
}

std::size_t Ledger::KeyHash::operator()(const Key& key) const noexcept {
    // The length is passed because a key may contain zero bytes, which would otherwise cut the
    // hash short.
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(key.data()), key.size()});
}

bool Ledger::CanHold(const std::string& key, Held what) const {
    if (IsExempt(key))
        return true;
    const auto found = _usage.find(Compact(key));
    return found == _usage.end() || found->second.held[At(what)] < Bound(what);
}

int Ledger::GetHeld(const std::string& key, Held what) const {
    const auto found = _usage.find(Compact(key));
    return found == _usage.end() ? 0 : found->second.held[At(what)];
}

int Ledger::Count(const std::string& key, Rate what, Millis now) const {
    const auto found = _usage.find(Compact(key));
    return found == _usage.end() ? 0 : found->second.recent.Count(what, now);
}

void Ledger::Hold(const std::string& key, Held what) {
    // Exempt keys are counted here too, so that Release has a matching count to take back.
    ++_usage[Compact(key)].held[At(what)];
}

void Ledger::Release(const std::string& key, Held what) {
    const auto found = _usage.find(Compact(key));
    if (found == _usage.end())
        return;
    --found->second.held[At(what)];
    // An entry with nothing held may still remember events; it then stays until Prune forgets
    // them.
    if (IsIdle(found->second))
        _usage.erase(found);
}

bool Ledger::CanDo(const std::string& key, Rate what, Millis now) const {
    if (IsExempt(key))
        return true;
    return Count(key, what, now) < Bound(what);
}

void Ledger::Did(const std::string& key, Rate what, Millis now) {
    // Nothing reads an exempt key's events to bound it, so neither the map nor the queue grows for
    // it.
    if (IsExempt(key))
        return;
    const Key compact = Compact(key);
    _usage[compact].recent.Add(what, now, Bound(what));
    _aging.push_back({Stamp(now), compact});
}

bool Ledger::HoldUnfinished(const std::string& key, std::size_t before, std::size_t after) {
    if (before == after)
        return true;
    const auto usage = _usage.try_emplace(Compact(key)).first;
    // Swaps one connection's part within the key's total: of 500 bytes, a connection going from
    // 200 to 300 makes 600. The total must already include before.
    const std::size_t next = usage->second.unfinishedBytes - before + after;
    // Only growth can be refused, so a connection can give bytes back even when the key is over
    // its quota.
    if (after > before && next > _quota.unfinishedBytes && !IsExempt(key))
        return false;
    usage->second.unfinishedBytes = next;
    if (IsIdle(usage->second))
        _usage.erase(usage);
    return true;
}

void Ledger::Prune(Millis now) {
    // The queue is in time order, so the walk stops at the first live event and costs only as much
    // as has aged.
    for (; !_aging.empty() && !IsLive(_aging.front().time, now); _aging.pop_front()) {
        const auto entry = _usage.find(_aging.front().key);
        // Several aged events of one key may stand in the queue; the first forgets them all and
        // may erase the entry, so the later ones find none.
        if (entry == _usage.end())
            continue;
        entry->second.recent.Forget(now);
        if (IsIdle(entry->second))
            _usage.erase(entry);
    }
}

bool Ledger::IsIdle(const Usage& usage) {
    return usage.unfinishedBytes == 0 && std::ranges::all_of(usage.held, [](int n) { return n == 0; }) &&
           usage.recent.IsEmpty();
}

int Ledger::Bound(Held what) const {
    switch (what) {
        case Held::Rooms:
            return _quota.roomsAlive;
        case Held::NamedRooms:
            return _quota.namedRooms;
        case Held::Connections:
            return _quota.connections;
        case Held::Unwelcomed:
            return _quota.unwelcomed;
    }
    return 0;
}

int Ledger::Bound(Rate what) const {
    switch (what) {
        case Rate::RoomsMade:
            return _quota.roomsAMinute;
        case Rate::NamedMade:
            return _quota.namedAMinute;
        case Rate::Joins:
            return _quota.joinsAMinute;
        case Rate::Rejoins:
            return _quota.rejoinsAMinute;
        case Rate::MissedNames:
            return _quota.missedNamesAMinute;
        case Rate::Finds:
            return _quota.findsAMinute;
        case Rate::NewDevices:
            return _quota.newDevicesAMinute;
        case Rate::LateArrival:
            // One is enough for a mark that is either there or not; a later one replaces it and
            // starts its minute again.
            return 1;
    }
    return 0;
}

// The events are kept oldest first, so those that have aged but are not yet forgotten come first.
int Ledger::Recent::Count(Rate what, Millis now) const {
    if (_spilled) {
        // Starts from the running tally and takes off the aged events at the front, since a const
        // method cannot erase them: a tally of 5 with 2 aged gives 3.
        int count = _spilled->counts[At(what)];
        for (auto event = _spilled->events.begin();
             event != _spilled->events.end() && !IsLive(event->time, now); ++event)
            count -= event->what == what;
        return count;
    }
    int count = 0;
    for (std::size_t at = 0; at < _inPlace; ++at)
        count += _whats[at] == what && IsLive(_times[at], now);
    return count;
}

void Ledger::Recent::Add(Rate what, Millis now, int most) {
    // Must come first: it may move the events back in place, which decides the branch taken below.
    Forget(now);
    // Only the last quota's worth can matter, so a key never keeps more.
    if (const int count = Count(what, now); count > 0 && count >= most) {
        if (_spilled) {
            auto& events = _spilled->events;
            events.erase(std::ranges::find(events, what, &Event::what));
            --_spilled->counts[At(what)];
        } else {
            const auto oldest =
                std::ranges::find(_whats.begin(), _whats.begin() + _inPlace, what) - _whats.begin();
            // Closes the gap and keeps the order: evicting the Finds from Joins, Finds, Joins
            // leaves Joins, Joins. Both arrays must shift alike, as an index pairs a time with its
            // kind.
            std::copy(_times.begin() + oldest + 1, _times.begin() + _inPlace, _times.begin() + oldest);
            std::copy(_whats.begin() + oldest + 1, _whats.begin() + _inPlace, _whats.begin() + oldest);
            --_inPlace;
        }
    }
    // Tested after the eviction, which may have freed a slot. With three still in place, a fourth
    // event moves them all to the heap.
    if (!_spilled && _inPlace == kInPlace)
        Spill();
    if (_spilled) {
        _spilled->events.push_back({Stamp(now), what});
        ++_spilled->counts[At(what)];
    } else {
        _times[_inPlace] = Stamp(now);
        _whats[_inPlace] = what;
        ++_inPlace;
    }
}

void Ledger::Recent::Forget(Millis now) {
    if (_spilled) {
        auto& events = _spilled->events;
        const auto kept =
            std::ranges::find_if(events, [now](const Event& event) { return IsLive(event.time, now); });
        for (auto event = events.begin(); event != kept; ++event)
            --_spilled->counts[At(event->what)];
        events.erase(events.begin(), kept);
        // So few fit in the entry again, and Unspill relies on this bound to stay within the
        // arrays.
        if (events.size() <= kInPlace)
            Unspill();
        return;
    }
    std::size_t old = 0;
    while (old < _inPlace && !IsLive(_times[old], now))
        ++old;
    std::copy(_times.begin() + old, _times.begin() + _inPlace, _times.begin());
    std::copy(_whats.begin() + old, _whats.begin() + _inPlace, _whats.begin());
    _inPlace -= static_cast<std::uint8_t>(old);
}

void Ledger::Recent::Spill() {
    _spilled = std::make_unique<Spilled>();
    for (std::size_t at = 0; at < _inPlace; ++at) {
        _spilled->events.push_back({_times[at], _whats[at]});
        ++_spilled->counts[At(_whats[at])];
    }
    // Unspill appends from this count, so it has to be zero while the events are on the heap.
    _inPlace = 0;
}

void Ledger::Recent::Unspill() {
    for (const Event& event : _spilled->events) {
        _times[_inPlace] = event.time;
        _whats[_inPlace] = event.what;
        ++_inPlace;
    }
    // IsEmpty takes a heap list, even one without events, as not empty, so it must go for an idle
    // entry to be erased.
    _spilled.reset();
}

}  // namespace rooms
