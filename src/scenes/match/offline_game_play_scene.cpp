/*
 * Builds the pass-and-play match from the shared table, with a seat list whose template makes a
 * player with pawns, and one panel per colour.
 */
#include "core/constants.h"
#include "match/seats/player.h"
#include "match/seats/player_manager.h"
#include "scenes/match/match_scene.h"
#include "scenes/match/result_popups.h"
#include "scenes/match/seat_panel.h"

namespace Zuvo::Dadova {

void AddPassAndPlaySeats(const MatchScene& match, PlayerManager& seats) {
    // Without the explicit return type the lambda would return a Player by value instead of a
    // reference to the one on the node.
    seats.basePlayerTemplate = [](Node& parent) -> BasePlayer& {
        auto& seat = parent.AddChild("Seat").Add<Player>();
        AddPawns(seat);
        return seat;
    };
    for (int index = 0; index < kColorCount; ++index) {
        auto& panel = AddSeatPanelNode(match).Add<PlayerUI>();
        const SeatPanelParts parts = FillSeatPanel(match, panel);
        panel.profilePic = kit::Icon(parts.portrait, "Picture", {}, kSeatPortraitSide * 0.6f);
    }
}

void BuildOfflineGamePlayScene(Node& scene) {
    const MatchScene match = AddMatchTable(scene, Constants::OFFLINEGAMEPLAY_SCENE);
    // The inner call runs first, so the turn manager already holds the seat list when the panels
    // are added.
    AddPassAndPlaySeats(match, AddSeatList<PlayerManager>(match));
    AddMatchMenu(match);
    AddOfflineResults(match);
}

}  // namespace Zuvo::Dadova
