#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include "rooms/client/listener.h"

namespace Zuvo::Dadova {

// A roll, move or undo that this device made and showed, and that the room may not have yet.
struct OwnStep {
    // Its place in the room's one sequence of steps.
    int number = 0;
    // The networked object of the seat that made it: the device's own, or one that it plays for while its
    // player is away.
    int seat = 0;
    std::string name;
    std::vector<int> arguments;
};
BOOST_DESCRIBE_STRUCT(OwnStep, (), (number, seat, name, arguments))

// The steps that this device sent and that the room is not known to hold. A link that was cut, or a kill,
// may have lost them on the way: once the device is back, they go to the room as they were made, and a new
// version of one is never made. They are kept in the store, for the one room and the device's seat there.
struct OwnSteps {
    static constexpr const char* kStoreKey = "FriendsOwnSteps";

    std::string room;
    int ownSeat = 0;
    std::vector<OwnStep> steps;

    // Those kept for that room and seat; none for any other.
    static OwnSteps Load(const std::string& room, int ownSeat);
    void Save() const;

    void Add(int number, const rooms::RemoteCall& call);
    // The room holds every step up to that one, whoever made it, so none of these can still be sent.
    void ForgetUpTo(int number);
    // The one to send after that step, if this device made it.
    const OwnStep* FindAfter(int step) const;
};
BOOST_DESCRIBE_STRUCT(OwnSteps, (), (room, ownSeat, steps))

}  // namespace Zuvo::Dadova
