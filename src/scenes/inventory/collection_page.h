#pragma once

#include "scenes/inventory/pieces.h"

namespace Zuvo::CollectionSystem {
class BaseCarouselView;
class BaseTabView;
}  // namespace Zuvo::CollectionSystem

namespace Zuvo::Dadova {

CollectionSystem::BaseCarouselView& AddDiceCarousel(Node& popups);
CollectionSystem::BaseCarouselView& AddTokenCarousel(Node& popups);
CollectionSystem::BaseCarouselView& AddBoardCarousel(Node& popups);
CollectionSystem::BaseTabView& AddEmotesTab(Node& tab);

// The strip at the top of a tab.
Node& AddTabHeader(Node& tab);
// One with a heading and a count, which it returns.
Text& AddCountHeader(Node& tab, Sprite icon, const char* term);

}  // namespace Zuvo::Dadova
