#pragma once

#include "core/records/game_data.h"
#include "online/room_service.h"

namespace Zuvo::PlayerProfile {
struct PlayerData;
}

namespace Zuvo::Dadova {

// Turns the settings of a set-up screen into a room. A handler hears the room service only while it is the
// connection manager's current one, and lives in the kept "Home" library, since a search spans scenes.
class BaseMatchMakingHandler : public RoomCallbacks {
public:
    static constexpr const char* kLobby = "myLobby";
    static constexpr const char* kGameModeProperty = "C0";
    static constexpr const char* kPlayModeProperty = "C1";
    static constexpr const char* kEntryFeeProperty = "C2";

    // Joins any public room with these settings, or else creates one.
    void JoinRoom(const GameData& gameData);
    void JoinRoom(const std::string& roomCode);
    // Creates a room that only its code leads to. Another code is drawn should that one be in use.
    virtual std::string HostRoom(const GameData& gameData);
    void CreateRoom();
    void CancelSearch();

    // Takes the current room's settings; false when the game does not offer them.
    bool SetGameData();
    const PlayerProfile::PlayerData& GetPlayerData() const;
    static int GetMaxPlayerValue(PlayMode playMode) { return SeatCount(playMode); }
    // The colour, in board order, of the last of that many players.
    static int GetPlayerIndex(int playerCount, PlayMode playMode);

    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override { RemoveCallBackTarget(); }
    void OnJoinRandomFailed(rooms::Result) override { CreateRoom(); }
    void OnCreateRoomFailed(rooms::Result result) override;

protected:
    rooms::RoomOptions GetRoomOptions() const;
    // Whether a room was asked for and has not been entered yet; asking clears it.
    bool TakeSearch() { return std::exchange(_isSearching, false); }
    bool CanAffordFee() const;
    void PublishPlayer(int joinIndex) const;
    // Hides the room, remembers it and hands over to the match starter.
    void StartMatch();

    GameData _gameData;
    bool _isSearching = false;

private:
    Task LeaveAndJoinRandomRoom();

    TaskHandle _search;
};

}  // namespace Zuvo::Dadova
