/*
 * Carries a room entered by code from the join, through a lobby, to the start of its match. A
 * requested join is checked against the offered settings and the player's coins, then the game
 * scene loads and the lobby opens on it. While _isInLobby is set, each member publishes a seat and
 * profile, and property updates rebuild the list that the lobby shows. The master client's start
 * signal closes the room and starts the match on each member that accepts it, and ReturnToLobby
 * reverses that step when the match could not be seated.
 */
#include "online/matchmaking/friends_match_making_handler.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/lookup.h"
#include "core/shell/scene_handler.h"
#include "engine/core/scenes.h"
#include "online/connection/connection_manager.h"
#include "online/lobby/play_with_friends_match_making_popup.h"
#include "online/notices.h"
#include "online/peer_input.h"
#include "online/set_up/play_with_friends_view.h"

namespace Zuvo::Dadova {

void FriendsMatchMakingHandler::OnJoinedRoom() {
    // The flag is used up here, so a join that nobody asked for is taken as a return after a drop.
    if (!TakeSearch())
        return OnRejoinedLobby();
    // Stays false until the scene has loaded, so player and property callbacks that arrive during
    // the load are ignored.
    _isInLobby = false;
    _takenCodes = 0;
    // SetGameData has to run first, since the seat limit is compared with the play mode it has
    // just read from the room.
    if (!SetGameData() || Rooms().GetRoom()->settings.maxPlayers != GetMaxPlayerValue(_gameData.playMode)) {
        Log::Warning("The room's settings are not ones that the game offers");
        return Connection().AbandonResume();
    }
    // Has to follow SetGameData, which builds a whole new record and does not name this field.
    _gameData.isFriendlyMatch = true;
    Rooms().SetAutomaticSceneLoading(false);
    Rooms().SetRoomProperties({{rooms::kSceneProperty, Constants::ONLINEGAMEPLAY_SCENE}});
    // Someone who joins by code learns the fee only from the room, so it is compared with the
    // coins after the settings are read.
    if (!CanAffordFee()) {
        Rooms().LeaveRoom(true);
        ShowNotice("Room fee too high", std::to_string(_gameData.entryFee));
    } else if (Scenes::GetActiveName() == Constants::HOME_SCENE) {
        InHome<SceneHandler>().LoadSceneAsync(Constants::ONLINEGAMEPLAY_SCENE,
                                              Bind(*this, &FriendsMatchMakingHandler::OnSceneLoaded));
    }
}

void FriendsMatchMakingHandler::OnCreateRoomFailed(rooms::Result result) {
    // With a limit of 8, the first seven codes in use each lead to another draw and the eighth
    // gives up. Other failures give up at once, without raising the count.
    if (result == rooms::Result::NameInUse && ++_takenCodes < kMostTakenCodes)
        return void(HostRoom(GameData(_gameData)));
    GiveUpHosting();
}

// The player hears why, and may host again, rather than wait on a search that might never end.
void FriendsMatchMakingHandler::GiveUpHosting() {
    Log::Info(fmt::format("No room was created, after {} codes in use", _takenCodes));
    _takenCodes = 0;
    _isSearching = false;
    ShowNotice("Room not opened");
    InScene<PlayWithFriendsView>().OnHostingFailed();
}

// A member who dropped and came back keeps the settings that it agreed to, but may have missed the start.
void FriendsMatchMakingHandler::OnRejoinedLobby() {
    if (!_isInLobby || !Rooms().IsInRoom())
        return;
    // LeaveLobbyForMatch closes the room, so a closed one means that the match began while this
    // member was away.
    if (Rooms().GetRoom()->settings.isOpen)
        SetPlayerDataInCustomProperties();
    else
        LeaveLobbyForMatch();
}

// A code that names no room is answered by the connection manager, as it is for a resume.
void FriendsMatchMakingHandler::OnJoinRoomFailed(rooms::Result result) {
    // TakeSearch is asked first so that the search also ends when the room does not exist.
    if (!TakeSearch() || result == rooms::Result::RoomDoesNotExist)
        return;
    ShowNotice(result == rooms::Result::RoomFull     ? "Room is full"
               : result == rooms::Result::RoomClosed ? "Room has started"
                                                     : "Room not joined");
}

void FriendsMatchMakingHandler::OnSceneLoaded() {
    // The room may have been lost while the scene was loading.
    if (!Rooms().IsInRoom())
        return Connection().AbandonResume();
    _isInLobby = true;
    // The name is read from the room and not from HostRoom's result, so it is right even after a
    // redraw of the code.
    InScene<PlayWithFriendsMatchMakingPopup>().ShowView(_gameData, Rooms().GetRoom()->name);
    SetPlayerDataInCustomProperties();
}

void FriendsMatchMakingHandler::SetPlayerDataInCustomProperties() {
    PublishPlayer(GetPlayerJoinIndex());
}

int FriendsMatchMakingHandler::GetPlayerJoinIndex() const {
    const rooms::ActorNumber local = Rooms().GetLocalPlayer()->actor;
    // The local player is counted too. With actors 1, 3 and 4 in the room, actor 3 gets 2, and
    // once actor 1 leaves it gets 1.
    return std::ranges::count_if(Rooms().GetRoom()->players,
                                 [local](const rooms::Player& player) { return player.actor <= local; });
}

void FriendsMatchMakingHandler::UpdatePlayers() {
    playerDataList.clear();
    for (const rooms::Player& player : Rooms().GetRoom()->players) {
        const rooms::Value& profile = rooms::Find(player.properties, Constants::PLAYER_DATA);
        // A member who has not published yet stops the rebuild, and the lobby keeps what it
        // showed. The update that brings the missing profile starts the list afresh.
        if (profile.IsNull())
            return;
        playerDataList.push_back(PeerInput::ReadProfile(profile.AsText() ? *profile.AsText() : ""));
    }
    if (const auto lobby = FindObjectFromLibrary<PlayWithFriendsMatchMakingPopup>())
        lobby->SetPlayers(playerDataList, CanStart());
}

bool FriendsMatchMakingHandler::CanStart() const {
    return Rooms().IsMasterClient() && Rooms().GetRoom()->IsFull();
}

void FriendsMatchMakingHandler::OnPlayerLeftRoom(const rooms::Player&) {
    if (!_isInLobby || !Rooms().IsInRoom())
        return;
    // A departure can lower this player's join index, so the seat is published again.
    SetPlayerDataInCustomProperties();
    UpdatePlayersViews();
}

void FriendsMatchMakingHandler::OnPlayerPropertiesUpdate(rooms::ActorNumber, const rooms::Properties&) {
    if (_isInLobby && Rooms().IsInRoom())
        UpdatePlayers();
}

void FriendsMatchMakingHandler::OnRoomPropertiesUpdate(rooms::ActorNumber writer,
                                                       const rooms::Properties& changes) {
    const std::string* signal = rooms::Find(changes, Constants::START_GAME_SIGNAL).AsText();
    // Text that is no boolean parses to none, which also differs from true. The false written
    // below therefore starts nothing if it is reported back as a change.
    if (!Rooms().IsInRoom() || !signal || PeerInput::Parse<bool>(*signal) != true)
        return;
    Rooms().SetRoomProperties({{Constants::START_GAME_SIGNAL, Utility::SerializeObject(false)}});
    const rooms::Room& room = *Rooms().GetRoom();
    // The signal is reset in any case, but it counts only when the master wrote it and the room is
    // full.
    if (_isInLobby && writer == room.master && room.IsFull())
        LeaveLobbyForMatch();
}

// The lobby stays up while the seats come, so that Close answers until play begins.
void FriendsMatchMakingHandler::LeaveLobbyForMatch() {
    // Cleared first, so that a repeated signal cannot start the match twice.
    _isInLobby = false;
    // From here a member who drops keeps the seat for playerTTL seconds, given in milliseconds.
    Rooms().ChangeRoomSettings({.isOpen = false, .playerTtlMs = Constants::playerTTL * 1000});
    InScene<PlayWithFriendsMatchMakingPopup>().ShowStarting();
    StartMatch();
}

void FriendsMatchMakingHandler::ReturnToLobby() {
    if (!Rooms().IsInRoom())
        return Connection().AbandonResume();
    // A lobby keeps no seat for a player who has gone, so the one who dropped makes room for another.
    Rooms().ChangeRoomSettings({.isOpen = true, .playerTtlMs = 0});
    Connection().ClearAllMatchMakingPrefs();
    _isInLobby = true;
    // ShowStarting may have left the lobby on screen, in which case it is not opened a second
    // time.
    auto& lobby = InScene<PlayWithFriendsMatchMakingPopup>();
    if (!lobby.IsActiveAndEnabled())
        lobby.ShowView(_gameData, Rooms().GetRoom()->name);
    SetPlayerDataInCustomProperties();
    // Called directly so that the list does not depend on a property callback coming in.
    UpdatePlayers();
}

}  // namespace Zuvo::Dadova
