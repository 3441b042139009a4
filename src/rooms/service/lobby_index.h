#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <unordered_map>
#include <vector>

#include "rooms/service/lobby_filter.h"

namespace rooms {

class HostedRoom;

// The rooms that a random join may pick (visible, open, with a free seat), in groups of rooms that list the
// same values in the same lobby. A search costs a bounded amount however rooms list their values: it looks
// up the groups that list exactly what the filter names, and looks into a bounded number of others, drawn
// at random from those that list the filter's rarest term.
class LobbyIndex {
public:
    // Groups looked into beyond those that list exactly what the filter names, and rooms tried in the end.
    static constexpr std::size_t kGroupsVisited = 64;
    static constexpr std::size_t kRoomsTried = 64;

    // Files the room as it stands now: under its listed values, or nowhere when it cannot be picked.
    void Update(HostedRoom& room);
    void Remove(HostedRoom& room);

    // A room chosen at random among those that match and that the user has no seat in; none when none is
    // found.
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
    struct Group {
        std::vector<HostedRoom*> rooms;
        // Where the group stands in the list of each of its terms: its lobby's first, then its listed
        // values'.
        std::vector<std::size_t> slots;
    };
    using Groups = std::map<Key, Group>;
    struct Place {
        Groups::iterator group;
        std::size_t index = 0;
    };
    // A lobby's property with a value; the lobby itself with no property.
    using Term = std::tuple<std::string, std::string, std::int64_t>;

    static bool Holds(const Key& key, const LobbyFilter& filter, int maxPlayers);
    static std::vector<Term> TermsOf(const Key& key);
    std::vector<Groups::iterator> FindGroups(const std::string& lobby, const LobbyFilter& filter,
                                             int maxPlayers, std::mt19937_64& random);
    void Insert(HostedRoom& room, Key key);
    void Unlist(Groups::iterator group);

    Groups _groups;
    // The groups of each term, in no order, so that a few can be drawn at random.
    std::map<Term, std::vector<Groups::iterator>> _byTerm;
    std::unordered_map<const HostedRoom*, Place> _places;
};

}  // namespace rooms
