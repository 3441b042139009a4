#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <unordered_map>

#include "rooms/service/lobby_filter.h"

namespace rooms {

class HostedRoom;

// The rooms that a random join may pick (visible, open, with a free seat), in groups of rooms that list the
// same values in the same lobby, so that a search weighs groups that a term names and never every room.
class LobbyIndex {
public:
    // Files the room as it stands now: under its listed values, or nowhere when it cannot be picked.
    void Update(HostedRoom& room);
    void Remove(HostedRoom& room);

    // A room chosen at random among those that match and that the user has no seat in; none when none does.
    HostedRoom* Pick(const std::string& lobby, const LobbyFilter& filter, int maxPlayers,
                     const std::string& userId, std::mt19937_64& random);

    std::size_t GetRoomCount() const { return _places.size(); }

private:
    using Listed = std::map<std::string, std::int64_t>;
    struct Key {
        std::string lobby;
        int maxPlayers = 0;
        Listed listed;
        auto operator<=>(const Key&) const = default;
    };
    using Groups = std::map<Key, std::vector<HostedRoom*>>;
    struct Place {
        Groups::iterator group;
        std::size_t index = 0;
    };
    using Term = std::tuple<std::string, std::string, std::int64_t>;

    static bool Holds(const Key& key, const LobbyFilter& filter, int maxPlayers);
    std::vector<Groups::iterator> FindGroups(const std::string& lobby, const LobbyFilter& filter,
                                             int maxPlayers);
    void Insert(HostedRoom& room, Key key);

    Groups _groups;
    // The groups that list a lobby's property with a value.
    std::map<Term, std::set<const Key*>> _byTerm;
    std::unordered_map<const HostedRoom*, Place> _places;
};

}  // namespace rooms
