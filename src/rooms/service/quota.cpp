#include "rooms/service/quota.h"

#include <algorithm>

namespace rooms {
namespace {

template <class Enum>
std::size_t At(Enum what) {
    return static_cast<std::size_t>(what);
}

void Forget(std::vector<Millis>& times, Millis now) {
    const auto kept =
        std::ranges::find_if(times, [now](Millis time) { return now - time < Ledger::kMinute; });
    times.erase(times.begin(), kept);
}

}  // namespace

bool Ledger::CanHold(const std::string& key, Held what) const {
    if (IsExempt(key))
        return true;
    const auto found = _usage.find(key);
    return found == _usage.end() || found->second.held[At(what)] < Bound(what);
}

void Ledger::Hold(const std::string& key, Held what) {
    ++_usage[key].held[At(what)];
}

void Ledger::Release(const std::string& key, Held what) {
    const auto found = _usage.find(key);
    if (found == _usage.end())
        return;
    --found->second.held[At(what)];
    if (IsIdle(found->second))
        _usage.erase(found);
}

bool Ledger::CanDo(const std::string& key, Rate what, Millis now) {
    if (IsExempt(key))
        return true;
    const auto found = _usage.find(key);
    if (found == _usage.end())
        return Bound(what) > 0;
    std::vector<Millis>& times = found->second.recent[At(what)];
    Forget(times, now);
    return std::ssize(times) < Bound(what);
}

void Ledger::Did(const std::string& key, Rate what, Millis now) {
    if (IsExempt(key))
        return;
    std::vector<Millis>& times = _usage[key].recent[At(what)];
    Forget(times, now);
    // Only the last quota's worth can matter, so a key never keeps more.
    if (!times.empty() && std::ssize(times) >= Bound(what))
        times.erase(times.begin());
    times.push_back(now);
}

bool Ledger::HoldUnfinished(const std::string& key, std::size_t before, std::size_t after) {
    if (before == after)
        return true;
    const auto usage = _usage.try_emplace(key).first;
    const std::size_t next = usage->second.unfinishedBytes - before + after;
    if (after > before && next > _quota.unfinishedBytes && !IsExempt(key))
        return false;
    usage->second.unfinishedBytes = next;
    if (IsIdle(usage->second))
        _usage.erase(usage);
    return true;
}

void Ledger::Prune(Millis now) {
    for (auto entry = _usage.begin(); entry != _usage.end();) {
        for (std::vector<Millis>& times : entry->second.recent)
            Forget(times, now);
        entry = IsIdle(entry->second) ? _usage.erase(entry) : std::next(entry);
    }
}

bool Ledger::IsIdle(const Usage& usage) {
    return usage.unfinishedBytes == 0 && std::ranges::all_of(usage.held, [](int n) { return n == 0; }) &&
           std::ranges::all_of(usage.recent, &std::vector<Millis>::empty);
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
        case Rate::Joins:
            return _quota.joinsAMinute;
        case Rate::MissedNames:
            return _quota.missedNamesAMinute;
    }
    return 0;
}

}  // namespace rooms
