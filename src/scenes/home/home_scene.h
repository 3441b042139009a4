/*
 * Declares the Home scene's builder and the functions that add its pieces to a node passed in.
 */
#pragma once

#include "core/behaviour.h"

namespace Zuvo {
class BottomBar;
}

namespace Zuvo::Dadova {

void BuildHomeScene(Node& scene);

// Its pieces.
void AddTopBar(Node& scene);
BottomBar& AddTabBar(Node& scene);
void AddHomePage(Node& page);
void AddRewardEffects(Node& scene, Node& collectionTab);
void AddOfflineSetUp(Node& popups);

}  // namespace Zuvo::Dadova
