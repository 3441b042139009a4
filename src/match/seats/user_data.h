#pragma once

#include <string>

#include "inventory/profile/player_data.h"

namespace Zuvo::Dadova {

// Who sits at one seat of an online match.
struct UserData {
    // The id of the seat's networked object; always 0 against bots.
    int photonViewId = 0;
    std::string colorID;
    PlayerProfile::PlayerData playerData;
};
BOOST_DESCRIBE_STRUCT(UserData, (), (photonViewId, colorID, playerData))

}  // namespace Zuvo::Dadova
