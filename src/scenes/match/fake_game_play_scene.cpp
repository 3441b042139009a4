/*
 * Assembles an online-style match whose seats are made with FakePlayer components. The shared
 * table and the online controls come first, since the chatter manager and the seat list are
 * attached to what those calls return.
 */
#include "core/constants.h"
#include "match/match_tuning.h"
#include "online/bots/bot_interaction_handler.h"
#include "online/seats/fake_player.h"
#include "online/seats/fake_player_manager.h"
#include "scenes/match/online_table.h"
#include "scenes/online/online.h"
#include "scenes/scenes.h"

namespace Zuvo::Dadova {

void BuildFakeGamePlayScene(Node& scene) {
    const MatchScene match = AddMatchTable(scene, Constants::FAKEGAMEPLAY_SCENE);
    Node& controls = AddOnlineTable(match, true);
    AddSearchPopup(match.popups);

    const MatchTuning& tuning = MatchTuning::Get();
    // The chatter hangs under the controls node, which AddOnlineTable returns inactive, so it
    // belongs to the branch that is switched on with them.
    auto& chatter = AddManager<BotInteractionHandler>(controls, "BotChatter");
    chatter.interactionProbability = tuning.botInteractionChance;
    chatter.emoteProbability = tuning.botEmoteChance;

    auto& seats = AddSeatList<FakePlayerManager>(match);
    seats.fakeMMMinTime = tuning.minRevealDelay;
    seats.fakeMMMaxTime = tuning.maxRevealDelay;
    seats.controls = controls;
    seats.fakePlayerTemplate = [](Node& parent) -> BasePlayer& {
        auto& seat = parent.AddChild("Seat").Add<FakePlayer>();
        AddPawns(seat);
        return seat;
    };
}

}  // namespace Zuvo::Dadova
