#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

// The wallet, the profile, the collections, the chests, the XP tracker and the bots' profiles, each with
// its tuning, under the kept "Home" library.
void AddInventoryServices(Node& library);

}  // namespace Zuvo::Dadova
