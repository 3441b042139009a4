#pragma once

#include "core/behaviour.h"

// The layouts of online play.
namespace Zuvo::Dadova {

// For Home: the connection manager and the matchmaking handlers, which outlive it, and its popups.
void AddOnlineServices(Node& kept);
void AddOnlineSetUps(Node& popups);
void AddConnectionViews(Node& popups);

// For the match scenes.
void AddSearchPopup(Node& popups);
void AddFriendsLobby(Node& popups);
// The signal bars and the liveness echo. They are off until the node is activated, when play begins.
Node& AddConnectionWatch(Node& hud);

void BuildOnlineGamePlayScene(Node& scene);

}  // namespace Zuvo::Dadova
