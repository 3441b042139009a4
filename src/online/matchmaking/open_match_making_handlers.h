#pragma once

#include "online/matchmaking/base_match_making_handler.h"

// Handlers for public matches against people. No screen makes them current.
namespace Zuvo::Dadova {

// Starts the match as soon as a public room is full.
class TwoAndFourPlayerMatchmakingHandler : public BaseMatchMakingHandler {
public:
    void OnJoinedRoom() override;
    void OnPlayerPropertiesUpdate(rooms::ActorNumber, const rooms::Properties&) override;

protected:
    // False, with the room left, when its settings are not ones that the game offers.
    bool AdoptRoom();
    void PublishAsNewest();

private:
    bool _hasStarted = false;
};

// Two friends meet in a room of their own, and the guest then follows the leader.
class TeamUpMatchMakingHandler : public TwoAndFourPlayerMatchmakingHandler {
public:
    std::string HostRoom(const GameData& gameData) override;

    void OnCreateRoomFailed(rooms::Result) override { HostRoom(GameData(_gameData)); }
    void OnJoinedRoom() override;

private:
    void OnSceneLoaded(int coins);
    Task FindLeader();

    bool _isLeader = false;
    std::string _masterClientId;
};

}  // namespace Zuvo::Dadova
