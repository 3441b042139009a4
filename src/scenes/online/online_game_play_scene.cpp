/*
 * Assembles the online match around the seat list, which gets a template for making seats and then
 * references to the sync, the table controls, the connection watch and the curtain as each is
 * built.
 */
#include "core/constants.h"
#include "online/friends/match_sync.h"
#include "online/friends/multi_player.h"
#include "online/friends/multi_player_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/match/match_scene.h"
#include "scenes/match/online_table.h"
#include "scenes/online/online.h"

namespace Zuvo::Dadova {

void BuildOnlineGamePlayScene(Node& scene) {
    const MatchScene match = AddMatchTable(scene, Constants::ONLINEGAMEPLAY_SCENE);
    auto& seats = AddSeatList<MultiPlayerManager>(match);
    // Stored here, not run: whoever calls it chooses the parent of the new seat.
    seats.seatTemplate = [](Node& parent) -> MultiPlayer& {
        auto& seat = parent.AddChild("Seat").Add<MultiPlayer>();
        AddPawns(seat);
        return seat;
    };
    seats.sync = match.seats.Add<MatchSync>();
    // Seats and sync refer to each other, so this link has to wait until both exist.
    seats.sync->seats = seats;

    seats.controls = AddOnlineTable(match, false);
    seats.connectionWatch = AddConnectionWatch(match.hud);
    seats.lobbyCurtain = kit::Ground(match.hud);
    AddFriendsLobby(match.popups);
}

}  // namespace Zuvo::Dadova
