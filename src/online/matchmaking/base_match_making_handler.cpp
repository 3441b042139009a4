/*
 * Turns game settings into a request for a room, and the properties of an entered room back into
 * game settings. A public search waits until the client is ready, asks for a random room that
 * matches, and creates one when that fails, while hosting and joining by code go straight to the
 * room service. The outcome arrives through the service's callbacks, where derived handlers take
 * _isSearching to tell a join that was asked for from a return. They then publish the player's
 * seat and profile, and StartMatch hands the settings to the game manager.
 */
#include "online/matchmaking/base_match_making_handler.h"

#include <fmt/format.h>

#include "core/json/engine_types.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/core/random.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/seat_colors.h"
#include "match/turns/game_manager.h"
#include "online/connection/connection_manager.h"
#include "online/peer_input.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kLowestRoomCode = 1000;
constexpr int kRoomCodeLimit = 9999;
constexpr double kConnectRetryInterval = 1;

}  // namespace

void BaseMatchMakingHandler::JoinRoom(const GameData& gameData) {
    Log::Info("JoinRoom");
    // Comes before the flag is set, because it clears _isSearching as well as stopping an earlier
    // search's task.
    CancelSearch();
    _gameData = gameData;
    _isSearching = true;
    _search = StartTask(LeaveAndJoinRandomRoom());
}

Task BaseMatchMakingHandler::LeaveAndJoinRandomRoom() {
    Rooms().LeaveRoom(true);
    // The result of Connect picks the pause: a second after true, a single frame after false.
    // CancelSearch can end the wait early by stopping the task.
    while (Rooms().GetState() != rooms::ClientState::Ready) {
        // The connection may have gone while the player looked at the last match's result.
        co_await (Rooms().Connect() ? RealSeconds(kConnectRetryInterval) : NextFrame());
    }
    // Built from _gameData once the wait is over. Modes that cast to 1 and 0 with a fee of 500
    // give "C0 = 1 AND C1 = 0 AND C2 = 500".
    const std::string filter = fmt::format(
        "{} = {} AND {} = {} AND {} = {}", kGameModeProperty, static_cast<int>(_gameData.gameMode),
        kPlayModeProperty, static_cast<int>(_gameData.playMode), kEntryFeeProperty, _gameData.entryFee);
    Rooms().JoinRandomRoom(kLobby, filter, GetMaxPlayerValue(_gameData.playMode));
}

void BaseMatchMakingHandler::JoinRoom(const std::string& roomCode) {
    Log::Info("JoinRoom");
    Rooms().SetAutomaticSceneLoading(false);
    _isSearching = Rooms().JoinRoom(roomCode);
    Connection().isJoiningByCode = _isSearching;
}

std::string BaseMatchMakingHandler::HostRoom(const GameData& gameData) {
    _gameData = gameData;
    // Both bounds have four digits, so the code has four as well, such as 4821.
    const std::string roomCode = std::to_string(Random::Int(kLowestRoomCode, kRoomCodeLimit));
    Log::Info("HostRoom " + roomCode);
    rooms::RoomOptions options = GetRoomOptions();
    options.settings.isVisible = false;
    _isSearching = Rooms().CreateRoom(roomCode, options);
    return roomCode;
}

// OnJoinRandomFailed leads here with _gameData and _isSearching still as JoinRoom set them, so
// entering the new room counts as the end of that search.
void BaseMatchMakingHandler::CreateRoom() {
    Log::Info("CreateRoom");
    rooms::RoomOptions options = GetRoomOptions();
    options.settings.playerTtlMs = rooms::kKeepPlayerForever;
    Rooms().CreateRoom("", options);
}

void BaseMatchMakingHandler::CancelSearch() {
    StopTask(_search);
    _isSearching = false;
}

void BaseMatchMakingHandler::OnCreateRoomFailed(rooms::Result result) {
    // HostRoom is virtual, so an override draws the next code from its own range. It gets a copy
    // because it assigns its argument to _gameData.
    if (result == rooms::Result::NameInUse)
        HostRoom(GameData(_gameData));
    else
        Log::Warning(std::string("No room was created: ") + rooms::Describe(result));
}

// The keys and the casts to int have to agree with the filter of the random join, and
// lobbyProperties names the three keys which that filter compares.
rooms::RoomOptions BaseMatchMakingHandler::GetRoomOptions() const {
    return {.settings = {.maxPlayers = GetMaxPlayerValue(_gameData.playMode)},
            .properties = {{kGameModeProperty, static_cast<int>(_gameData.gameMode)},
                           {kPlayModeProperty, static_cast<int>(_gameData.playMode)},
                           {kEntryFeeProperty, _gameData.entryFee},
                           {rooms::kSceneProperty, Constants::ONLINEGAMEPLAY_SCENE}},
            .lobby = kLobby,
            .lobbyProperties = {kGameModeProperty, kPlayModeProperty, kEntryFeeProperty},
            .publishUserIds = true};
}

bool BaseMatchMakingHandler::SetGameData() {
    // A property that is missing or no integer becomes -1 and goes through the same check as a
    // real value. _gameData is replaced even when the result is false.
    const auto read = [](const char* key) { return Rooms().GetRoomProperty(key).AsInt().value_or(-1); };
    _gameData = {.gameMode = static_cast<GameMode>(read(kGameModeProperty)),
                 .playMode = static_cast<PlayMode>(read(kPlayModeProperty)),
                 .entryFee = read(kEntryFeeProperty)};
    return PeerInput::IsOffered(_gameData);
}

const PlayerProfile::PlayerData& BaseMatchMakingHandler::GetPlayerData() const {
    auto& profile = InHome<PlayerProfile::PlayerProfileManager>();
    profile.SetOtherDataInPlayerData();
    return profile.playerData;
}

int BaseMatchMakingHandler::GetPlayerIndex(int playerCount, PlayMode playMode) {
    // Join indices start at 1 and seats at 0, so the third player to enter takes seat 2, which is
    // then mapped to a colour.
    return SeatColorIndex(SeatCount(playMode), playerCount - 1);
}

bool BaseMatchMakingHandler::CanAffordFee() const {
    return Wallet().GetRewardValue(kCoin) >= _gameData.entryFee;
}

void BaseMatchMakingHandler::PublishPlayer(int joinIndex) const {
    const int playerIndex = GetPlayerIndex(joinIndex, _gameData.playMode);
    Log::Info(fmt::format("Join Index {}, seat {}", joinIndex, playerIndex));
    Rooms().SetPlayerProperties({{Constants::PLAYER_INDEX, playerIndex},
                                 {Constants::PLAYER_DATA, Utility::SerializeObject(GetPlayerData())}});
}

void BaseMatchMakingHandler::StartMatch() {
    Connection().RememberRoom();
    // The constant is multiplied by 1000 because the setting is in milliseconds: 60 would become
    // 60000.
    Rooms().ChangeRoomSettings({.isVisible = false, .emptyRoomTtlMs = Constants::emptyRoomTTL * 1000});
    InHome<GameManager>().InitNewMultiPlayerGame(_gameData);
}

}  // namespace Zuvo::Dadova
