#pragma once

#include "core/behaviour.h"
#include "inventory/profile/portrait.h"

namespace Zuvo::Dadova {

struct PortraitParts : PlayerProfile::Portrait {
    Node& node;
};

// A player's avatar in its frame. The ring is 0.85 of `side` across; some frames' ornaments reach the edge.
// Hand the result to a Portrait field and fill it with Show(playerData).
PortraitParts AddPortrait(Node& parent, std::string name, float side);

}  // namespace Zuvo::Dadova
