#pragma once

#include "online/room_service.h"

namespace Zuvo::Dadova {

class BaseMatchMakingHandler;
class NoInternetView;
class ReconnectOnlineGameView;

// Watches the connection from the kept "Home" library, and brings an interrupted online match back.
// It connects by itself only to resume a match; the set-up screens connect for a new one.
class ConnectionManager : public RoomCallbacks {
public:
    // Set once it is known whether a match is to be resumed. The loading flow waits for it.
    static inline AppLocal<bool> IsReadyToLoadGame;

    // From a rematch's search to its first turn: a new match, although the resume flag is set.
    bool isRematch = false;
    // From a join by a typed code to its answer: a room that is not there was never a match of the player's.
    bool isJoiningByCode = false;
    Ref<BaseMatchMakingHandler> currentMatchMakingHandler;
    // What the connectivity check asks.
    std::string _URL;

    // The resume flag: a match in a room is under way.
    bool GetIsPlayerReConnectingPrefs() const;
    void SetIsPlayerReConnectingPrefs(bool isSet);
    std::string GetRoomNamePrefs() const;
    void SetRoomNamePrefs(const std::string& name);
    std::string GetUserIdPrefs() const;
    void SetUserIdPrefs(const std::string& userId);
    std::string GetLastActiveTimeInGame() const;
    void SetLastActiveTimeInGame(const std::string& time);
    // From a friends' start signal until the room's decision on it has been followed: a device closed
    // meanwhile goes back to the room on its next launch to learn what became of the start.
    static constexpr const char* kIsSeatingKey = "IsFriendsMatchSeating";
    bool IsSeating() const;
    void SetIsSeating(bool isSeating);
    // Whether entering a room means going on with a match rather than starting one.
    bool IsResuming() const { return GetIsPlayerReConnectingPrefs() && !isRematch; }
    bool IsGameTimeExceededToReconnect() const;

    // Calls back once, with whether the server can be reached.
    void CheckConnection(std::function<void(bool)> action);
    // Checks, and switches the no-internet view on or off by the result.
    void RefreshNoInternetView();
    // That handler becomes the only one to hear the room service.
    void SetCurrentMatchMakingHandler(BaseMatchMakingHandler& handler);
    // Notes the current room as the one to come back to.
    void RememberRoom();
    // Leaves for good, and forgets the match.
    void LeaveRoom();
    void ClearAllMatchMakingPrefs();
    void Disconnect();
    void StartReconnecting();
    // Leaves and rejoins, so that the match is loaded again from the room.
    void Resynchronise();
    // A match can start, or be rejoined, in the background, where nobody would play this device's seat.
    void StayAwayIfPaused();
    void ReconnectOnlineGame();
    // Puts the rejoined match's snapshot into the store. False when the resume cannot go on: the connection
    // is gone again, or the snapshot is unusable and the resume has been abandoned.
    bool LoadGamePlay();
    // Gives the match up as gone, and says so on Home: `why` when given, otherwise the usual words.
    void AbandonResume(const char* why = nullptr);

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    void OnConnectedToMaster() override;
    void OnDisconnected(rooms::DisconnectCause cause) override;
    void OnSceneRequested(const std::string& scene) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(rooms::Result result) override;
    void OnRoomPropertiesUpdate(rooms::ActorNumber writer, const rooms::Properties& changes) override;
    void OnPlayerLeftRoom(const rooms::Player& player) override;

private:
    void OnSceneLoaded(const std::string& scene);
    void ConnectToPhoton();
    void HideNoInternetView();
    bool IsInMatchWithFriends() const;
    void HandlePause();
    void HandleFocus();
    bool IsStartingWithFriends() const;
    void ReportGameDoesNotExist(bool wasStarting, const char* why = nullptr);
    // What to tell a device whose own link failed while its seat waited for the start.
    const char* DescribeLostStart() const;
    // And one whose link failed in the match it paid for; none for the usual words.
    const char* DescribeLostMatch() const;
    // And one that learns on its return that its seat or the room is gone; none for the usual words.
    const char* DescribeSeatGone() const;
    void LoadHomeSceneOnGameDoesNotExist();
    void OnGameDoesNotExist();
    void FollowStartAfterRelaunch();

    Task DoCheckConnection(std::function<void(bool)> action);
    Task InternetChecker();
    Task ConnectToMaster();
    Task Reconnect();
    Task ReconnectAndRejoin();
    Task RejoinAfterAPause();

    Ref<NoInternetView> noInternetView;
    Ref<ReconnectOnlineGameView> reconnectOnlineGameView;
    TaskHandle reconnectCo;
    TaskHandle _offeredReconnect;
    TaskHandle _inMatchReconnect;
    TaskHandle _rejoinRetry;
    int _rejoinRefusals = 0;
    bool _isPaused = false;
    // Since the link went, until the room is back.
    std::optional<double> _linkLostAt;
    // What Home says when it takes the player back from a match that is lost to them.
    std::string _lostNotice = "Game does not exist anymore.";
};

ConnectionManager& Connection();

}  // namespace Zuvo::Dadova
