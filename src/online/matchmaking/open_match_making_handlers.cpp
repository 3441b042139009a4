/*
 * Runs public matches between people, and the two-player room in which a team gathers first.
 * Entering a room that was searched for adopts its settings, loads the game scene and publishes
 * the player, and the first property update in a full room starts the match. The team handler
 * builds on that: its guest notes the master's user id, leaves the shared room and keeps asking
 * the service where that user is.
 */
#include "online/matchmaking/open_match_making_handlers.h"

#include "core/lookup.h"
#include "core/shell/scene_handler.h"
#include "core/wallet/data_manager.h"
#include "engine/core/random.h"
#include "inventory/profile/player_profile_manager.h"
#include "online/connection/connection_manager.h"

namespace Zuvo::Dadova {
namespace {

// Both bounds have seven digits, so a team code never equals one of the four-digit codes that the
// base handler draws.
constexpr int kLowestTeamCode = 1'000'000;
constexpr int kTeamCodeLimit = 9'999'999;
constexpr int kTeamSize = 2;
constexpr double kFindLeaderInterval = 0.2;

}  // namespace

bool TwoAndFourPlayerMatchmakingHandler::AdoptRoom() {
    // Reset only for a room that was searched for. A return to the same room leaves it set, so the
    // match is not started again.
    _hasStarted = false;
    Rooms().SetAutomaticSceneLoading(false);
    if (SetGameData())
        return true;
    Connection().LeaveRoom();
    return false;
}

void TwoAndFourPlayerMatchmakingHandler::OnJoinedRoom() {
    if (TakeSearch() && AdoptRoom()) {
        InHome<SceneHandler>().LoadSceneAsync(
            Constants::ONLINEGAMEPLAY_SCENE,
            Bind(*this, &TwoAndFourPlayerMatchmakingHandler::PublishAsNewest));
    }
}

void TwoAndFourPlayerMatchmakingHandler::PublishAsNewest() {
    // The room may be gone by the time the scene has loaded. Otherwise the player count serves as
    // the join index: 3 for the third to enter.
    if (const rooms::Room* room = Rooms().GetRoom())
        PublishPlayer(room->GetPlayerCount());
}

void TwoAndFourPlayerMatchmakingHandler::OnPlayerPropertiesUpdate(rooms::ActorNumber,
                                                                  const rooms::Properties&) {
    // The exchange stands last, so the flag is set only once the room is full. Of the updates that
    // follow, the first starts the match and the rest do nothing.
    if (Rooms().IsInRoom() && Rooms().GetRoom()->IsFull() && !std::exchange(_hasStarted, true))
        StartMatch();
}

std::string TeamUpMatchMakingHandler::HostRoom(const GameData& gameData) {
    _gameData = gameData;
    _isLeader = true;
    const std::string roomCode = std::to_string(Random::Int(kLowestTeamCode, kTeamCodeLimit));
    rooms::RoomOptions options = GetRoomOptions();
    options.settings.isVisible = false;
    // Replaces the seat count of the play mode, as only the two partners meet here.
    options.settings.maxPlayers = kTeamSize;
    _isSearching = Rooms().CreateRoom(roomCode, options);
    return roomCode;
}

void TeamUpMatchMakingHandler::OnJoinedRoom() {
    if (!TakeSearch() || !AdoptRoom())
        return;
    if (!CanAffordFee())
        return Connection().LeaveRoom();
    // The coin balance is read now and bound to the callback, so OnSceneLoaded gets the value from
    // before the load.
    InHome<SceneHandler>().LoadSceneAsync(
        Constants::ONLINEGAMEPLAY_SCENE,
        Bind(*this, &TeamUpMatchMakingHandler::OnSceneLoaded, Wallet().GetRewardValue(kCoin)));
}

void TeamUpMatchMakingHandler::OnSceneLoaded(int coins) {
    using namespace PlayerProfile;
    // Added before PublishAsNewest, which serializes the profile.
    InHome<PlayerProfileManager>().AddValueInPlayerStats(PlayerStatsTypes::currentGold, coins);
    PublishAsNewest();
    const rooms::Room* room = Rooms().GetRoom();
    // The leader stays, and so does a guest who already holds the leader's id. Only a guest's
    // first room gets past this line.
    if (!room || _isLeader || !_masterClientId.empty())
        return;
    // The id has to be taken while the room is still there, before LeaveRoom.
    if (const rooms::Player* master = room->FindPlayer(room->master))
        _masterClientId = master->userId;
    Connection().LeaveRoom();
    StartTask(FindLeader());
}

Task TeamUpMatchMakingHandler::FindLeader() {
    while (true) {
        Rooms().FindUser(_masterClientId);
        co_await RealSeconds(kFindLeaderInterval);
    }
}

}  // namespace Zuvo::Dadova
