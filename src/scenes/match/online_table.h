#pragma once

#include "scenes/match/match_scene.h"

namespace Zuvo::Dadova {

class MultiPlayerUI;

// What both online scenes add to the table: the four panels, undo, chat and emotes, the gem counter, the XP
// stars, the reconnecting panel, the menu and the popups of a win. Returns the hidden node of the controls,
// which the seat list activates when play begins.
Node& AddOnlineTable(const MatchScene& match, bool offersRematch);

// Its parts. The first panel is always the local player's.
MultiPlayerUI& AddOnlinePanel(const MatchScene& match);
void AddLocalControls(const MatchScene& match, Node& controls, MultiPlayerUI& panel);
void AddSpeechPopups(Node& popups);

}  // namespace Zuvo::Dadova
