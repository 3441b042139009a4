#include "rooms/service/lobby_index.h"

#include <algorithm>

#include "rooms/protocol/limits.h"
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

std::vector<LobbyIndex::Term> LobbyIndex::TermsOf(const Key& key) {
    std::vector<Term> terms{{key.lobby, "", 0}};
    for (const auto& [property, value] : key.listed)
        terms.emplace_back(key.lobby, property, value);
    return terms;
}

void LobbyIndex::Insert(HostedRoom& room, Key key) {
    auto [group, isNew] = _groups.try_emplace(std::move(key));
    if (isNew) {
        for (const Term& term : TermsOf(group->first)) {
            std::vector<Groups::iterator>& groups = _byTerm[term];
            group->second.slots.push_back(groups.size());
            groups.push_back(group);
        }
    }
    std::vector<HostedRoom*>& rooms = group->second.rooms;
    _places[&room] = {group, rooms.size()};
    rooms.push_back(&room);
}

void LobbyIndex::Remove(HostedRoom& room) {
    const auto place = _places.find(&room);
    if (place == _places.end())
        return;
    const auto [group, index] = place->second;
    std::vector<HostedRoom*>& rooms = group->second.rooms;
    // The last room takes the leaver's place.
    rooms[index] = rooms.back();
    _places[rooms[index]].index = index;
    rooms.pop_back();
    _places.erase(&room);
    if (rooms.empty())
        Unlist(group);
}

void LobbyIndex::Unlist(Groups::iterator group) {
    const std::vector<Term> terms = TermsOf(group->first);
    for (std::size_t at = 0; at < terms.size(); ++at) {
        const auto list = _byTerm.find(terms[at]);
        std::vector<Groups::iterator>& groups = list->second;
        // The last group of the term takes this one's place, and notes where it now stands.
        const std::size_t slot = group->second.slots[at];
        const Groups::iterator moved = groups[slot] = groups.back();
        const Listed& listed = moved->first.listed;
        const std::string& property = std::get<1>(terms[at]);
        const std::size_t movedAt =
            property.empty() ? 0 : 1 + std::distance(listed.begin(), listed.find(property));
        moved->second.slots[movedAt] = slot;
        groups.pop_back();
        if (groups.empty())
            _byTerm.erase(list);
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
                                                                 const LobbyFilter& filter, int maxPlayers,
                                                                 std::mt19937_64& random) {
    std::vector<Groups::iterator> found;
    Listed named;
    for (const FilterTerm& term : filter) {
        // A property asked to hold two values at once matches nothing.
        if (named.try_emplace(term.property, term.value).first->second != term.value)
            return found;
    }
    // No room holds more players than the limit, and a count beyond it would run the loop below for ever.
    if (maxPlayers < 0 || maxPlayers > limits::kPlayers)
        return found;
    // The rooms that list just what the filter names, as a game's own filter asks for them, are always found.
    const int fewest = maxPlayers == 0 ? 1 : maxPlayers;
    const int most = maxPlayers == 0 ? limits::kPlayers : maxPlayers;
    for (int players = fewest; players <= most; ++players) {
        if (const auto group = _groups.find({lobby, players, named}); group != _groups.end())
            found.push_back(group);
    }

    // The other groups that match all list the rarest of the filter's terms; a few of them are looked into.
    const std::vector<Groups::iterator>* rarest = nullptr;
    const auto narrow = [&](const Term& term) {
        const auto groups = _byTerm.find(term);
        if (groups == _byTerm.end())
            return false;
        if (!rarest || groups->second.size() < rarest->size())
            rarest = &groups->second;
        return true;
    };
    if (filter.empty() ? !narrow({lobby, "", 0}) : !std::ranges::all_of(filter, [&](const FilterTerm& term) {
            return narrow({lobby, term.property, term.value});
        }))
        return found;
    const std::size_t visits = std::min(rarest->size(), kGroupsVisited);
    const std::size_t start = random() % rarest->size();
    for (std::size_t visit = 0; visit < visits; ++visit) {
        const Groups::iterator group = (*rarest)[(start + visit) % rarest->size()];
        if (group->first.listed != named && Holds(group->first, filter, maxPlayers))
            found.push_back(group);
    }
    return found;
}

HostedRoom* LobbyIndex::Pick(const std::string& lobby, const LobbyFilter& filter, int maxPlayers,
                             const std::string& userId, std::mt19937_64& random) {
    const std::vector<Groups::iterator> groups = FindGroups(lobby, filter, maxPlayers, random);
    std::size_t total = 0;
    for (const auto& group : groups)
        total += group->second.rooms.size();
    if (total == 0)
        return nullptr;
    // From a random room on, the first that the user may join: only rooms where they already sit are passed.
    const std::size_t start = random() % total;
    for (std::size_t tried = 0; tried < std::min(total, kRoomsTried); ++tried) {
        std::size_t at = (start + tried) % total;
        for (const auto& group : groups) {
            const std::vector<HostedRoom*>& rooms = group->second.rooms;
            if (at < rooms.size()) {
                if (rooms[at]->CanJoin(userId) == Result::Ok)
                    return rooms[at];
                break;
            }
            at -= rooms.size();
        }
    }
    return nullptr;
}

}  // namespace rooms
