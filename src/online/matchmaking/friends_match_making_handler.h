#pragma once

#include "inventory/profile/player_data.h"
#include "online/matchmaking/base_match_making_handler.h"

namespace Zuvo::Dadova {

// Matches with friends: the lobby of a coded room, up to the master client's start signal.
class FriendsMatchMakingHandler : public BaseMatchMakingHandler {
public:
    std::vector<PlayerProfile::PlayerData> playerDataList;

    void OnSceneLoaded();
    void SetPlayerDataInCustomProperties();
    // From 1, in the order of entering.
    int GetPlayerJoinIndex() const;
    void UpdatePlayers();
    void UpdatePlayersViews() { UpdatePlayers(); }
    bool CanStart() const;

    void OnJoinedRoom() override;
    void OnCreateRoomFailed(rooms::Result result) override;
    void OnPlayerLeftRoom(const rooms::Player&) override;
    void OnRoomPropertiesUpdate(rooms::ActorNumber writer, const rooms::Properties& changes) override;
    void OnPlayerPropertiesUpdate(rooms::ActorNumber, const rooms::Properties&) override;
    void OnJoinRoomFailed(rooms::Result result) override;

    // The match could not be seated: the room opens again, and its members wait in the lobby once more.
    void ReturnToLobby();

    // Room codes in use that hosting draws past before it gives up: strangers may hold many of them.
    static constexpr int kMostTakenCodes = 8;

private:
    void OnRejoinedLobby();
    void GiveUpHosting();
    void LeaveLobbyForMatch();

    // From showing the lobby until the match starts.
    bool _isInLobby = false;
    int _takenCodes = 0;
};

}  // namespace Zuvo::Dadova
