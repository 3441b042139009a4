#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

// "Home". A page puts its popups under `popups`.
void AddChestPage(Node& page, Node& popups);
void AddCollectionPage(Node& page, Node& popups);
// 620 by 200.
Node& AddProfileBadge(Node& parent);
// The profile screen with its popups, the level popup and the mini profile.
void AddProfilePopups(Node& popups);

// The scenes of online matches have these too. The offer needs the busy overlay beside it.
void AddMiniProfile(Node& popups);
void AddSlotOffer(Node& popups);

}  // namespace Zuvo::Dadova
