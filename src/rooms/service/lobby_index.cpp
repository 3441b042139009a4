#include "rooms/service/lobby_index.h"

#include <algorithm>

#include "rooms/service/hosted_room.h"

namespace rooms {

void LobbyIndex::Update(HostedRoom& room) {
    const auto place = _places.find(&room);
    if (!room.IsListed()) {
        if (place != _places.end())
            Remove(room);
        return;
    }
    Key key{room.GetLobby(), room.GetMaxPlayers(), room.GetListedValues()};
    if (place != _places.end()) {
        if (place->second.group->first == key)
            return;
        Remove(room);
    }
    Insert(room, std::move(key));
}

void LobbyIndex::Insert(HostedRoom& room, Key key) {
    auto [group, isNew] = _groups.try_emplace(std::move(key));
    if (isNew) {
        for (const auto& [property, value] : group->first.listed)
            _byTerm[{group->first.lobby, property, value}].insert(&group->first);
    }
    _places[&room] = {group, group->second.size()};
    group->second.push_back(&room);
}

void LobbyIndex::Remove(HostedRoom& room) {
    const auto place = _places.find(&room);
    if (place == _places.end())
        return;
    const auto [group, index] = place->second;
    std::vector<HostedRoom*>& rooms = group->second;
    // The last room takes the leaver's place.
    rooms[index] = rooms.back();
    _places[rooms[index]].index = index;
    rooms.pop_back();
    _places.erase(&room);
    if (!rooms.empty())
        return;
    for (const auto& [property, value] : group->first.listed) {
        const auto term = _byTerm.find({group->first.lobby, property, value});
        term->second.erase(&group->first);
        if (term->second.empty())
            _byTerm.erase(term);
    }
    _groups.erase(group);
}

bool LobbyIndex::Holds(const Key& key, const LobbyFilter& filter, int maxPlayers) {
    const auto holds = [&](const FilterTerm& term) {
        const auto listed = key.listed.find(term.property);
        return listed != key.listed.end() && listed->second == term.value;
    };
    return (maxPlayers == 0 || key.maxPlayers == maxPlayers) && std::ranges::all_of(filter, holds);
}

std::vector<LobbyIndex::Groups::iterator> LobbyIndex::FindGroups(const std::string& lobby,
                                                                 const LobbyFilter& filter, int maxPlayers) {
    std::vector<Groups::iterator> found;
    if (filter.empty()) {
        for (auto group = _groups.lower_bound({lobby}); group != _groups.end() && group->first.lobby == lobby;
             ++group) {
            if (Holds(group->first, filter, maxPlayers))
                found.push_back(group);
        }
        return found;
    }
    // The term that the fewest groups list narrows the search most.
    const std::set<const Key*>* fewest = nullptr;
    for (const FilterTerm& term : filter) {
        const auto groups = _byTerm.find({lobby, term.property, term.value});
        if (groups == _byTerm.end())
            return found;
        if (!fewest || groups->second.size() < fewest->size())
            fewest = &groups->second;
    }
    for (const Key* key : *fewest) {
        if (Holds(*key, filter, maxPlayers))
            found.push_back(_groups.find(*key));
    }
    return found;
}

HostedRoom* LobbyIndex::Pick(const std::string& lobby, const LobbyFilter& filter, int maxPlayers,
                             const std::string& userId, std::mt19937_64& random) {
    const std::vector<Groups::iterator> groups = FindGroups(lobby, filter, maxPlayers);
    std::size_t total = 0;
    for (const auto& group : groups)
        total += group->second.size();
    if (total == 0)
        return nullptr;
    // From a random room on, the first that the user may join: only rooms where they already sit are passed.
    std::size_t start = random() % total;
    for (std::size_t tried = 0; tried < total; ++tried) {
        std::size_t at = (start + tried) % total;
        for (const auto& group : groups) {
            if (at < group->second.size()) {
                HostedRoom* room = group->second[at];
                if (room->CanJoin(userId) == Result::Ok)
                    return room;
                break;
            }
            at -= group->second.size();
        }
    }
    return nullptr;
}

}  // namespace rooms
