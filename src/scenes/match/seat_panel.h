#pragma once

#include "scenes/kit/widgets.h"
#include "scenes/match/match_scene.h"
#include "screens/match/base_player_ui.h"

namespace Zuvo::Dadova {

constexpr float kSeatPortraitSide = 164;

struct SeatPanelParts {
    // The disc in the seat's colour, for the player's picture.
    Node& portrait;
    // The place of the dice, beside it.
    Node& tray;
    // 1 for a panel on the right, -1 for one on the left.
    float side;
    // 1 for a panel below the board, -1 for one above it.
    float row;
    // How much of the tray's inner end a long name leaves free.
    float trayFreeOfLongName;
};

// The hidden node of the next panel, at its corner of the board. Add the panel's component, then fill it.
Node& AddSeatPanelNode(const MatchScene& match);
// Everything that both kinds of panel have, but the player's picture.
SeatPanelParts FillSeatPanel(const MatchScene& match, BasePlayerUI& panel);

}  // namespace Zuvo::Dadova
