/*
 * Takes a departed player's seat off the board and settles how the match goes on. OnPlayerLeft
 * only spots seats whose room object is gone and queues them with MatchSync; RemoveLeaver does the
 * removal, and then either the team result is fixed or the remaining seats play on. The seat must
 * be out of playerList before either branch runs, because both judge the match by who is still
 * present.
 */
#include <algorithm>

#include "core/event_manager.h"
#include "match/bots/bot.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/match_events.h"
#include "match/results/game_over_handler.h"
#include "match/rules/rule_manager.h"
#include "match/turns/turn_manager.h"
#include "online/connection/connection_manager.h"
#include "online/friends/match_sync.h"
#include "online/friends/multi_player.h"
#include "online/friends/multi_player_manager.h"
#include "online/notices.h"
#include "screens/match/base_player_ui.h"

// What becomes of a match with friends when a player leaves it for good.
namespace Zuvo::Dadova {

// While seats are still coming, a departure bears on the start decision and removes nobody here.
// InitPlayers calls this too, which catches players who left before a resume.
void MultiPlayerManager::OnPlayerLeft() {
    if (_isSeating)
        return CollectSeats();
    if (!Rooms().IsInRoom())
        return;
    for (const BasePlayer* seat : GetSeats()) {
        if (const int viewId = seat->GetNetworkView()->viewId; !Rooms().GetRoom()->FindObject(viewId))
            sync->QueueLeaver(viewId);
    }
}

void MultiPlayerManager::RemoveLeaver(rooms::ObjectId viewId) {
    MultiPlayer* leaver = FindSeat(viewId);
    if (!leaver)
        return;
    if (IsLocalPlayer(*leaver)) {
        OnQuitGame();
        return Connection().AbandonResume();
    }
    MatchEvents::Get().onLeft.Raise(*leaver);
    // Asked before Destroy, while the active player can still be compared with the leaver.
    const bool wasActive = GetActivePlayer() == leaver;
    if (wasActive)
        Rooms().SetRoomProperties(
            {{MultiPlayer::DICE_ROLL_END_TIME_KEY, {}}, {MultiPlayer::TURN_END_TIME_KEY, {}}});
    leaver->Halt();
    leaver->GetPlayerUI()->SetShown(false);
    Destroy(leaver);

    // The turn stays with its seat, or passes to the one that moves into the leaver's place.
    const auto place = std::ranges::find_if(playerList, [](const auto& seat) { return !seat; });
    int& turn = InScene<TurnManager>().selectedPlayerIndex;
    // With the turn at 2 and the leaver at 1, the turn becomes 1, which is the same seat. If the
    // leaver sat at 3 of four seats and held the turn, 3 stays and then wraps to 0 over the three
    // that remain.
    if (place - playerList.begin() < turn)
        --turn;
    playerList.erase(place);
    turn %= std::ssize(playerList);
    EventManager::RaiseOnPlayerLeft();

    if (_playMode == PlayMode::Team)
        DecideTeamMatch();
    else
        GoOnWithoutLeaver(wasActive);
}

void MultiPlayerManager::DecideTeamMatch() {
    const std::string& local = _localColor->stringId;
    const std::string teammate = *GetTeamMateColorIdFromColorId(local);
    if (IsPlayerWithColorIdPresent(teammate)) {
        winningRank = {local, teammate};
        ShowNotice("Opponent left, Your team won the match!");
    } else {
        winningRank = GetUserName();
        // What is left is the other team, so winningRank holds just the winners in both branches.
        std::erase_if(winningRank,
                      [&](const std::string& color) { return color == local || color == teammate; });
        ShowNotice("Teammate left, Your team Lost the match!");
    }
    InScene<GameOverHandler>().Init();
}

void MultiPlayerManager::GoOnWithoutLeaver(bool wasActive) {
    auto& roller = InScene<DiceRoller>();
    if (wasActive) {
        InScene<Bot>().StopOwnerShipCO();
        InScene<RuleManager>().EndTurn();
        roller.Clear();
    }
    if (playerList.size() == 1)
        ShowNotice(_playMode == PlayMode::TwoPlayer ? "Opponent left, You won!" : "Opponents left, You won!");
    if (EndIfDecided())
        return;
    SaveGamePlayData(kNoRoll);
    if (wasActive) {
        InScene<TurnManager>().BeginTurn();
    } else if (roller.isRolled) {
        // The leaver's pawns may have stood in the way.
        ActiveSeat().DeselectAllPawns();
        roller.CheckForTurnOver(ActiveSeat().GetPlayedColorId().stringId);
    }
}

// Places are settled once at most one seat is unranked: of three seats with two ranked, the third
// can only come last. The handler's Init runs before the reward, because TakesTheRest is false
// until IsGameOver is set.
bool MultiPlayerManager::EndIfDecided() {
    auto& gameOver = InScene<GameOverHandler>();
    const auto isUnranked = [this](const BasePlayer* seat) {
        return GetPlayerRank(seat->GetColorId().stringId) < 0;
    };
    if (_playMode != PlayMode::Team && std::ranges::count_if(GetSeats(), isUnranked) <= 1) {
        gameOver.Init();
        // Paid in the frame that decides it, like a finish, so that a kill before the result loses nothing.
        CheckForLocalPlayerReward();
    }
    return gameOver.IsGameOver;
}

}  // namespace Zuvo::Dadova
