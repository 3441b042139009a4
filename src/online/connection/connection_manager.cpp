#include "online/connection/connection_manager.h"

#include "core/device.h"
#include "core/event_manager.h"
#include "core/lookup.h"
#include "core/shell/scene_handler.h"
#include "core/stored_record.h"
#include "core/time/custom_timer.h"
#include "core/wallet/data_manager.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "events/fortune/fortune_room_manager.h"
#include "match/lookup.h"
#include "match/results/game_over_handler.h"
#include "match/saved_match_check.h"
#include "match/seats/base_player_manager.h"
#include "match/turns/game_manager.h"
#include "online/connection/connection_views.h"
#include "online/friends/fee_record.h"
#include "online/friends/multi_player_manager.h"
#include "online/friends/room_state.h"
#include "online/matchmaking/base_match_making_handler.h"
#include "online/notices.h"
#include "online/peer_input.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "screens/match/game_play_view.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kProbeTimeout = 5;
constexpr double kInternetCheckInterval = 3;
constexpr double kResumeConnectTime = 3;
constexpr double kRetryInterval = 1;
constexpr int kReconnectAttempts = 61;
constexpr double kResumeWindow = 60;
// A rejoin that the server refuses for a reason that may pass is asked again this often, for a little over
// the minute that the server's quotas count, before the player leaves the match.
constexpr double kRejoinRetryInterval = 5;
constexpr int kRejoinAttempts = 13;

bool IsOnHome() {
    return Scenes::GetActiveName() == Constants::HOME_SCENE;
}

bool IsOnlineScene(const std::string& scene) {
    return scene == Constants::ONLINEGAMEPLAY_SCENE || scene == Constants::FAKEGAMEPLAY_SCENE;
}

bool IsFortuneRunGoing() {
    return InHome<FortuneRoom::FortuneRoomManager>().isGameStarted;
}

bool IsMatchOver() {
    const auto gameOver = CustomBehaviour::FindObjFromLibrary<GameOverHandler>();
    return gameOver && gameOver->IsGameOver;
}

void ShowReconnectingPanel(bool isShown) {
    if (const auto view = CustomBehaviour::FindObjFromLibrary<GamePlayView>())
        view->ShowReconnectingPanel(isShown);
}

}  // namespace

ConnectionManager& Connection() {
    return InHome<ConnectionManager>();
}

bool ConnectionManager::GetIsPlayerReConnectingPrefs() const {
    return Prefs().GetInt(Constants::IS_PLAYER_RECONNECTING) == 1;
}

void ConnectionManager::SetIsPlayerReConnectingPrefs(bool isSet) {
    Prefs().SetInt(Constants::IS_PLAYER_RECONNECTING, isSet ? 1 : 0);
}

bool ConnectionManager::IsSeating() const {
    return Prefs().GetInt(kIsSeatingKey) == 1;
}

void ConnectionManager::SetIsSeating(bool isSeating) {
    Prefs().SetInt(kIsSeatingKey, isSeating ? 1 : 0);
}

std::string ConnectionManager::GetRoomNamePrefs() const {
    return Prefs().GetString(Constants::ROOM_NAME_PREFS_KEY);
}

void ConnectionManager::SetRoomNamePrefs(const std::string& name) {
    Prefs().SetString(Constants::ROOM_NAME_PREFS_KEY, name);
}

std::string ConnectionManager::GetUserIdPrefs() const {
    return Prefs().GetString(Constants::USER_ID_KEY);
}

void ConnectionManager::SetUserIdPrefs(const std::string& userId) {
    Prefs().SetString(Constants::USER_ID_KEY, userId);
}

std::string ConnectionManager::GetLastActiveTimeInGame() const {
    return Prefs().GetString(Constants::LAST_ACTIVE_IN_GAME_TIME_PREFS_KEY);
}

void ConnectionManager::SetLastActiveTimeInGame(const std::string& time) {
    Prefs().SetString(Constants::LAST_ACTIVE_IN_GAME_TIME_PREFS_KEY, time);
}

bool ConnectionManager::IsGameTimeExceededToReconnect() const {
    const auto lastActive = PeerInput::Parse<DateTime>(GetLastActiveTimeInGame());
    // Written and read on the same clock: the trusted one, or the device's before server time has arrived.
    return !lastActive || (CustomTimer::GetTimeToShow() - *lastActive).GetTotalSeconds() > kResumeWindow;
}

void ConnectionManager::CheckConnection(std::function<void(bool)> action) {
    switch (Device().http.GetReachability()) {
        case platform::Reachability::NotReachable:
            return action(false);
        case platform::Reachability::LocalAreaNetwork:
            return void(StartTask(DoCheckConnection(std::move(action))));
        case platform::Reachability::CarrierDataNetwork:
            action(true);
            return EventManager::RaiseOnInternetConnected();
    }
}

Task ConnectionManager::DoCheckConnection(std::function<void(bool)> action) {
    const platform::HttpRequest probe = Device().http.Send(platform::HttpMethod::Get, _URL, kProbeTimeout);
    while (!probe->IsDone())
        co_await NextFrame();
    if (probe->result == platform::HttpResult::ConnectionError) {
        action(false);
        co_return;
    }
    if (!CustomTimer::GetCurrentTime())
        CustomTimer::SetFromHeaders(probe->headers);
    action(true);
    EventManager::RaiseOnInternetConnected();
}

// Shown and hidden as a view, so that it is on the back list and the back key reaches it, not the quit
// prompt under it. Only a change is shown, so the popup does not spring in again at every check.
void ConnectionManager::RefreshNoInternetView() {
    CheckConnection([this](bool hasInternet) {
        if (!noInternetView || noInternetView->GetNode().IsActiveSelf() != hasInternet)
            return;
        hasInternet ? noInternetView->HideView() : noInternetView->ShowView();
    });
}

Task ConnectionManager::InternetChecker() {
    co_await NextFrame();
    while (true) {
        if (!Rooms().IsConnectedAndReady() && IsOnHome() && !IsFortuneRunGoing())
            RefreshNoInternetView();
        co_await Seconds(kInternetCheckInterval);
    }
}

void ConnectionManager::HideNoInternetView() {
    if (noInternetView)
        noInternetView->HideView();
}

void ConnectionManager::SetCurrentMatchMakingHandler(BaseMatchMakingHandler& handler) {
    if (currentMatchMakingHandler)
        currentMatchMakingHandler->RemoveCallBackTarget();
    currentMatchMakingHandler = handler;
    handler.AddCallBackTarget();
}

void ConnectionManager::RememberRoom() {
    SetRoomNamePrefs(Rooms().GetRoom()->name);
    SetUserIdPrefs(Rooms().GetUserId());
}

void ConnectionManager::LeaveRoom() {
    if (currentMatchMakingHandler)
        currentMatchMakingHandler->CancelSearch();
    // A join that is under way cannot be called back, and must not land the player in the room after all.
    const rooms::ClientState state = Rooms().GetState();
    if (state == rooms::ClientState::Connecting || state == rooms::ClientState::Joining)
        Rooms().Disconnect();
    Rooms().LeaveRoom(false);
    ClearAllMatchMakingPrefs();
}

void ConnectionManager::ClearAllMatchMakingPrefs() {
    Log::Info("ClearAllMatchMakingPrefs");
    Rooms().SetAutomaticSceneLoading(false);
    for (const char* key : {Constants::DICE_ROLL_END_TIME_KEY, Constants::IS_LOCAL_PLAYER_REWARD_ADDED_KEY,
                            Constants::TURN_END_TIME_KEY, Constants::REMAINING_TURN_END_TIME_KEY,
                            Constants::LOCAL_PLAYER_COLOR_ID})
        Prefs().DeleteKey(key);
    ChestSystem::WonChests::ForgetLast();
    Wallet().SetFakeGamePlayDataPrefs("");
    ForgetResumedMatch();
    SetUserIdPrefs("");
    SetRoomNamePrefs("");
    SetLastActiveTimeInGame("");
    SetIsPlayerReConnectingPrefs(false);
    SetIsSeating(false);

    // With no match to go back to, nothing may keep trying to.
    isRematch = false;
    Rooms().SetUserId("");
    for (TaskHandle* task : {&reconnectCo, &_offeredReconnect, &_inMatchReconnect, &_rejoinRetry})
        StopTask(*task);
    ShowReconnectingPanel(false);
}

void ConnectionManager::Disconnect() {
    EventManager::RaiseOnDisconnect();
    Rooms().Disconnect();
}

void ConnectionManager::StartReconnecting() {
    if (!_linkLostAt)
        _linkLostAt = Time::RealNow();
    ShowReconnectingPanel(true);
    if (!_inMatchReconnect)
        _inMatchReconnect = StartTask(ReconnectAndRejoin());
}

void ConnectionManager::Resynchronise() {
    Disconnect();
    HandleFocus();
}

Task ConnectionManager::ReconnectAndRejoin() {
    for (int attempts = 0; !Rooms().IsConnectedAndReady();) {
        co_await RealSeconds(kRetryInterval);
        Rooms().ReconnectAndRejoin();
        // A fee on its way when the link went is settled only by the room's answer, so the device asks on.
        if (++attempts == kReconnectAttempts && !FeeRecord::IsPending()) {
            Rooms().Disconnect();
            const bool wasStarting = IsStartingWithFriends();
            ReportGameDoesNotExist(wasStarting, wasStarting ? DescribeLostStart() : DescribeLostMatch());
            co_return;
        }
    }
    ShowReconnectingPanel(false);
}

void ConnectionManager::ReconnectOnlineGame() {
    ShowBusyView(true);
    CheckConnection([this](bool hasInternet) {
        if (reconnectOnlineGameView)
            reconnectOnlineGameView->SetReconnectButton(hasInternet);
        if (hasInternet) {
            StopTask(_offeredReconnect);
            _offeredReconnect = StartTask(Reconnect());
        } else {
            ShowBusyView(false);
            ShowNotice("Please check your internet");
        }
    });
}

Task ConnectionManager::Reconnect() {
    // A start that was left is only known once in the room, and the match scene loads only if it began.
    Rooms().SetAutomaticSceneLoading(!IsSeating());
    while (!Rooms().IsConnectedAndReady()) {
        co_await Seconds(kRetryInterval);
        // After a restart the client knows of no last room, and only a plain connection can help.
        if (!Rooms().ReconnectAndRejoin())
            Rooms().Connect();
    }
    Rooms().RejoinRoom(GetRoomNamePrefs());
}

bool ConnectionManager::LoadGamePlay() {
    if (!Rooms().IsInRoom())
        return false;
    std::optional<GamePlayData> record = InScene<BasePlayerManager>().LoadOnlineRecord();
    const std::string fault = !record                                   ? "it cannot be read"
                              : !PeerInput::IsOffered(record->gameData) ? "its settings are not offered"
                                                                        : FindOnlineMatchFault(*record);
    if (!fault.empty()) {
        Log::Warning("The match cannot be resumed: " + fault);
        if (Scenes::GetActiveName() == Constants::FAKEGAMEPLAY_SCENE)
            SetAsideStoredRecord(DataManager::FAKE_GAMEPLAY_DATA, fault);
        AbandonResume();
        return false;
    }
    ResumeMatch(std::move(*record));
    *IsReadyToLoadGame = true;
    return true;
}

void ConnectionManager::AbandonResume(const char* why) {
    const bool wasStarting = IsStartingWithFriends();
    const char* notice = why || !wasStarting ? why : DescribeLostStart();
    LeaveRoom();
    *IsReadyToLoadGame = true;
    ReportGameDoesNotExist(wasStarting, notice);
}

// A room that started keeps an absent player's seat for the player time-to-live, so a seat lost sooner means
// that the start was called off. After that the room may have started without this device, or called it off;
// either way nothing was paid here.
const char* ConnectionManager::DescribeLostStart() const {
    const bool mayHaveBegun =
        IsSeating() && _linkLostAt && Time::RealNow() - *_linkLostAt >= Constants::playerTTL;
    return mayHaveBegun ? "Own link lost as match began" : "Own link lost at start";
}

// Away for longer than the room keeps a seat, the player has left the match, and their fee stays with it.
const char* ConnectionManager::DescribeLostMatch() const {
    const bool hasLeft = GetIsPlayerReConnectingPrefs() && !IsMatchOver() && _linkLostAt &&
                         Time::RealNow() - *_linkLostAt >= Constants::playerTTL;
    return hasLeft ? "Own link lost in match" : nullptr;
}

// The room or this device's seat in it is gone. What the device holds says what happened: a match that began
// with its seat went on without it and kept its fee; a device closed while the seats came paid nothing.
const char* ConnectionManager::DescribeSeatGone() const {
    if (IsStartingWithFriends())
        return nullptr;
    if (GetIsPlayerReConnectingPrefs())
        return GameOverHandler::GetIsLocalPlayerRewardAddedPrefs() ? nullptr : "Own link lost in match";
    return IsSeating() ? "Own link lost as match began" : nullptr;
}

// In the lobby or while the seats come nothing is paid yet, and it was this device's own link that failed.
bool ConnectionManager::IsStartingWithFriends() const {
    return Scenes::GetActiveName() == Constants::ONLINEGAMEPLAY_SCENE && !GetIsPlayerReConnectingPrefs();
}

void ConnectionManager::ReportGameDoesNotExist(bool wasStarting, const char* why) {
    _lostNotice = why ? why : wasStarting ? "Own link lost at start" : "Game does not exist anymore.";
    if (IsOnHome())
        return OnGameDoesNotExist();
    if (!InHome<SceneHandler>().IsLeavingFor(Constants::HOME_SCENE))
        LoadHomeSceneOnGameDoesNotExist();
}

void ConnectionManager::LoadHomeSceneOnGameDoesNotExist() {
    InHome<SceneHandler>().LoadSceneAsync(Constants::HOME_SCENE,
                                          Bind(*this, &ConnectionManager::OnGameDoesNotExist));
}

void ConnectionManager::OnGameDoesNotExist() {
    ShowBusyView(false);
    if (reconnectOnlineGameView)
        reconnectOnlineGameView->HideView();
    ShowNotice(_lostNotice);
}

void ConnectionManager::OnEnable() {
    RoomCallbacks::OnEnable();
    Scenes::OnLoaded().Subscribe(Bind(*this, &ConnectionManager::OnSceneLoaded));
}

void ConnectionManager::OnDisable() {
    RoomCallbacks::OnDisable();
    Scenes::OnLoaded().Unsubscribe(Bind(*this, &ConnectionManager::OnSceneLoaded));
}

void ConnectionManager::OnStart() {
    SetUpdating(Device().settings.isDeveloper);
    StartTask(InternetChecker());
}

void ConnectionManager::OnUpdate() {
    if (Input::WasKeyPressed(Key{'d'}))
        HandlePause();
    if (Input::WasKeyPressed(Key{'r'}))
        HandleFocus();
}

void ConnectionManager::OnSceneLoaded(const std::string& scene) {
    noInternetView = nullptr;
    reconnectOnlineGameView = nullptr;
    StopTask(_inMatchReconnect);
    if (IsOnlineScene(scene) && IsResuming() && !Rooms().IsInRoom())
        StartReconnecting();
    // The seat list takes the panel away when the board stands.
    if (IsInMatchWithFriends())
        ShowReconnectingPanel(true);
    if (scene != Constants::HOME_SCENE)
        return;
    noInternetView = FindObjectFromLibrary<NoInternetView>();
    reconnectOnlineGameView = FindObjectFromLibrary<ReconnectOnlineGameView>();
    ConnectToPhoton();
}

void ConnectionManager::ConnectToPhoton() {
    if (GetUserIdPrefs().empty()) {
        *IsReadyToLoadGame = true;
        return;
    }
    Rooms().SetUserId(GetUserIdPrefs());
    StartTask(ConnectToMaster());
}

Task ConnectionManager::ConnectToMaster() {
    if (Rooms().Connect()) {
        co_await Seconds(kResumeConnectTime);
        if (!IsGameTimeExceededToReconnect()) {
            StopTask(reconnectCo);
            if (reconnectOnlineGameView)
                reconnectOnlineGameView->ShowView();
        }
        *IsReadyToLoadGame = true;
    }
    HideNoInternetView();
}

bool ConnectionManager::IsInMatchWithFriends() const {
    return Scenes::GetActiveName() == Constants::ONLINEGAMEPLAY_SCENE && GetIsPlayerReConnectingPrefs() &&
           !IsMatchOver();
}

void ConnectionManager::OnPause(bool paused) {
    _isPaused = paused;
    HandlePause();
}

void ConnectionManager::StayAwayIfPaused() {
    if (!_isPaused)
        return;
    HandlePause();
    Rooms().Disconnect();
}

void ConnectionManager::OnFocus(bool) {
    HandleFocus();
}

void ConnectionManager::HandlePause() {
    if (!IsInMatchWithFriends())
        return;
    SetLastActiveTimeInGame(Utility::SerializeObject(CustomTimer::GetTimeToShow()));
    Disconnect();
}

void ConnectionManager::HandleFocus() {
    if (!IsInMatchWithFriends())
        return;
    SetLastActiveTimeInGame("");
    StartReconnecting();
}

void ConnectionManager::OnConnectedToMaster() {
    HideNoInternetView();
    if (!GetIsPlayerReConnectingPrefs() && !IsSeating())
        ClearAllMatchMakingPrefs();
    if (GetRoomNamePrefs().empty()) {
        *IsReadyToLoadGame = true;
    } else if (!reconnectOnlineGameView || !reconnectOnlineGameView->IsActiveAndEnabled()) {
        StopTask(reconnectCo);
        reconnectCo = StartTask(Reconnect());
    }
}

// Whoever disconnects on purpose also decides whether to come back, and a finished match needs no room.
void ConnectionManager::OnDisconnected(rooms::DisconnectCause cause) {
    if (cause != rooms::DisconnectCause::ByClient && IsOnlineScene(Scenes::GetActiveName()) &&
        !IsMatchOver() && !InHome<SceneHandler>().IsLeavingFor(Constants::HOME_SCENE))
        StartReconnecting();
}

// Any member can write the name, so it is obeyed only on the way into a room, and only for a match scene.
void ConnectionManager::OnSceneRequested(const std::string& scene) {
    if (IsOnHome() && IsOnlineScene(scene))
        Scenes::Load(scene);
}

void ConnectionManager::OnJoinedRoom() {
    FeeRecord::ConfirmFrom(Rooms().GetRoom()->name, Rooms().GetRoom()->properties);
    _rejoinRefusals = 0;
    _linkLostAt.reset();
    isJoiningByCode = false;
    if (IsSeating() && !GetIsPlayerReConnectingPrefs() && IsOnHome() &&
        Rooms().GetRoom()->name == GetRoomNamePrefs())
        FollowStartAfterRelaunch();
    if (!IsResuming())
        return;
    if (IsOnHome() && !Scenes::IsLoading())
        return AbandonResume();
    // The others played on meanwhile, so nothing on this board is worth keeping.
    if (Scenes::GetActiveName() == Constants::ONLINEGAMEPLAY_SCENE)
        Scenes::Load(Constants::ONLINEGAMEPLAY_SCENE);
    SetLastActiveTimeInGame("");
    InHome<GameManager>().ReInitMultiPlayerGame();
    StayAwayIfPaused();
}

// The game was closed while the seats of a match with friends came. If the room started it with this device's
// seat, the player is in it and pays as the others did, in the frame that makes the match one to resume;
// otherwise the player leaves, which tells a room still waiting that this seat will not come.
void ConnectionManager::FollowStartAfterRelaunch() {
    SetIsSeating(false);
    const auto settings = LoadStoredRecord<GameData>(MultiPlayerManager::kAgreedSettingsKey);
    const auto decision = settings ? StartDecision::Read(settings->playMode) : std::nullopt;
    const int seat = Prefs().GetInt(Constants::LOCAL_PLAYER_PHOTONVIEW_ID);
    if (!decision || !decision->isStarted || std::ranges::count(decision->seats, seat) == 0) {
        Log::Info("The start that this device left was called off, or did not wait for it");
        LeaveRoom();
        *IsReadyToLoadGame = true;
        return ReportGameDoesNotExist(true);
    }
    Log::Info("The match that this device was seated for began while it was closed");
    auto& starter = InHome<GameManager>();
    starter.gameData = *settings;
    starter.DeductEntryFee();
    FeeRecord::Pay(seat, settings->entryFee, false);
    EventManager::RaiseOnGamePlayed();
    SetIsPlayerReConnectingPrefs(true);
    Scenes::Load(Constants::ONLINEGAMEPLAY_SCENE);
}

void ConnectionManager::OnJoinRoomFailed(rooms::Result result) {
    const bool wasTypedCode = std::exchange(isJoiningByCode, false);
    if (result == rooms::Result::RoomDoesNotExist || result == rooms::Result::RejoinerNotFound) {
        if (wasTypedCode)
            return AbandonResume("Room code unknown");
        const bool isFeeReturned = FeeRecord::ReturnUnrecorded(GetRoomNamePrefs());
        return AbandonResume(isFeeReturned ? "Own fee returned" : DescribeSeatGone());
    }
    if (!IsResuming())
        return;
    // The seat is still there, kept for a while: the player hears why the board waits, and the game asks
    // again a few times before it leaves the match as a player who left.
    if (++_rejoinRefusals > kRejoinAttempts) {
        _rejoinRefusals = 0;
        return AbandonResume("You left the match that you could not rejoin");
    }
    ShowReconnectingPanel(true);
    ShowNotice("The server cannot take you back yet");
    StopTask(_rejoinRetry);
    _rejoinRetry = StartTask(RejoinAfterAPause());
}

Task ConnectionManager::RejoinAfterAPause() {
    co_await RealSeconds(kRejoinRetryInterval);
    // A connection that went meanwhile is brought back, and rejoins, by the reconnection.
    Rooms().RejoinRoom(GetRoomNamePrefs());
}

// The room's own copy of this device's write is what says that the room holds it.
void ConnectionManager::OnRoomPropertiesUpdate(rooms::ActorNumber writer, const rooms::Properties& changes) {
    if (Rooms().IsInRoom() && writer == Rooms().GetLocalPlayer()->actor)
        FeeRecord::ConfirmFrom(Rooms().GetRoom()->name, changes);
}

void ConnectionManager::OnPlayerLeftRoom(const rooms::Player&) {
    if (const auto seats = FindObjectFromLibrary<BasePlayerManager>())
        seats->OnPlayerLeft();
}

}  // namespace Zuvo::Dadova
