#include <algorithm>
#include <iterator>

#include "core/device.h"
#include "core/event_manager.h"
#include "core/json/json.h"
#include "engine/core/time.h"
#include "match/board/board.h"
#include "match/lookup.h"
#include "match/results/game_over_handler.h"
#include "match/turns/game_manager.h"
#include "match/turns/turn_manager.h"
#include "online/connection/connection_manager.h"
#include "online/friends/fee_record.h"
#include "online/friends/match_sync.h"
#include "online/friends/multi_player.h"
#include "online/friends/multi_player_manager.h"
#include "online/lobby/play_with_friends_match_making_popup.h"
#include "online/matchmaking/friends_match_making_handler.h"
#include "online/notices.h"
#include "screens/match/game_play_view.h"
#include "screens/match/player_ui_manager.h"

// How the seats of a new or a rejoined match with friends come to stand.
namespace Zuvo::Dadova {
namespace {

// A player's seat is the first object of its kind that they created; 0 until they have.
rooms::ObjectId FindSeatObject(rooms::ActorNumber creator) {
    for (const rooms::NetworkObject& object : Rooms().GetRoom()->objects) {
        if (object.GetCreator() == creator && object.templateName == MultiPlayer::kTemplateName)
            return object.id;
    }
    return 0;
}

int ViewIdOf(const Ref<BasePlayer>& seat) {
    return seat->GetNetworkView()->viewId;
}

}  // namespace

void MultiPlayerManager::Init(PlayMode playMode) {
    _playMode = playMode;
    if (!ResumedMatch()) {
        _agreedSettings = MatchSettings();
        Prefs().SetString(kAgreedSettingsKey, Utility::SerializeObject(_agreedSettings));
        Connection().SetIsSeating(true);
        LoadUserData();
        _isSeating = true;
        _awaitsOwnDecision = false;
        _isRoomDecisionTrusted = true;
        StopTask(_seatingWatch);
        _seatingWatch = StartTask(WatchSeating());
        return CollectSeats();
    }
    const std::optional<int> step = std::exchange(_resumedStep, std::nullopt);
    if (!step || !LoadUserData() || !RestoreSeats(*ResumedMatch())) {
        Log::Warning("The room does not hold the match that was left");
        return Connection().AbandonResume();
    }
    InitPlayers(*step);
}

void MultiPlayerManager::CollectSeats() {
    if (!_isSeating || !Rooms().IsInRoom() || _awaitsOwnDecision)
        return;
    if (const auto decision = _isRoomDecisionTrusted ? StartDecision::Read(_playMode) : std::nullopt)
        return Follow(*decision);
    // A player who has left for good will not sit down.
    if (Rooms().GetRoom()->GetPlayerCount() != SeatCount(_playMode)) {
        if (Rooms().IsMasterClient())
            Decide(false);
        return;
    }
    SpawnPlayer();
    for (const rooms::Player& player : std::vector(Rooms().GetRoom()->players)) {
        const rooms::ObjectId viewId = FindSeatObject(player.actor);
        if (_isSeating && viewId != 0 && !FindSeat(viewId))
            CreateSeat(viewId);
    }
}

void MultiPlayerManager::SpawnPlayer() {
    if (FindSeatObject(Rooms().GetLocalPlayer()->actor) != 0)
        return;
    // The creation is reported at once, before its id is known here.
    _isSeating = false;
    SetLocalPlayerPhotonViewId(Rooms().CreateObject(MultiPlayer::kTemplateName));
    _isSeating = true;
}

void MultiPlayerManager::CreateSeat(rooms::ObjectId viewId) {
    MultiPlayer& seat = Instantiate(seatTemplate, GetNode());
    seat.viewId = viewId;
    seat.sync = sync;
    AddPlayer(seat);
}

void MultiPlayerManager::AddPlayer(BasePlayer& player) {
    playerList.emplace_back(player);
    if (_isSeating)
        CheckForEnoughPlayer();
}

void MultiPlayerManager::CheckForEnoughPlayer() {
    for (const Ref<BasePlayer>& seat : playerList) {
        if (!Rooms().GetRoom()->FindObject(ViewIdOf(seat)))
            Destroy(seat.Get());
    }
    std::erase_if(playerList, [](const Ref<BasePlayer>& seat) { return !seat; });
    if (playerList.size() == userDataList.size() && Rooms().IsMasterClient())
        Decide(true);
}

// Only the master's word counts, and each member hears it in the room's one order, so all of them follow the
// same decision, also one that a master who has just dropped sent as its last word.
void MultiPlayerManager::OnStartDecision(rooms::ActorNumber writer) {
    if (!Rooms().IsInRoom())
        return;
    // What another member wrote there is nobody's decision, and the master writes over it.
    _isRoomDecisionTrusted = writer == Rooms().GetRoom()->master;
    if (!_isRoomDecisionTrusted)
        return Log::Warning("A start decision from another than the master client was ignored");
    _awaitsOwnDecision = false;
    CollectSeats();
}

// Who wrote what the room holds cannot be told after a join, and only the master writes it honestly.
void MultiPlayerManager::OnRejoinedRoom() {
    _awaitsOwnDecision = false;
    _isRoomDecisionTrusted = true;
    CollectSeats();
}

// Writes nothing while the room holds a decision, so the first one made stands.
void MultiPlayerManager::Decide(bool isStarted) {
    if (_awaitsOwnDecision || (_isRoomDecisionTrusted && GetRoomText(StartDecision::kProperty) != ""))
        return;
    StartDecision decision{.isStarted = isStarted};
    if (isStarted) {
        std::ranges::transform(playerList, std::back_inserter(decision.seats), ViewIdOf);
        std::ranges::sort(decision.seats);
    } else {
        for (const rooms::Player& player : Rooms().GetRoom()->players) {
            const rooms::ObjectId seat = FindSeatObject(player.actor);
            if (seat == 0 || !FindSeat(seat))
                decision.missing.push_back(player.actor);
        }
    }
    Log::Info(isStarted ? "Every seat came: the match starts" : "A seat is missing: the start is called off");
    _awaitsOwnDecision = true;
    Rooms().SetRoomProperties(decision.ToProperties());
}

// The deadline runs on the master client alone. A member that becomes master while the seats come gives the
// missing ones the whole time again, since it cannot know how long its predecessor waited.
Task MultiPlayerManager::WatchSeating() {
    std::optional<double> masterSince;
    while (_isSeating) {
        if (!Rooms().IsMasterClient()) {
            masterSince.reset();
        } else if (!masterSince) {
            masterSince = Time::RealNow();
            // Every seat may have come while another member was master, and nothing else would tell.
            CheckForEnoughPlayer();
        } else if (Time::RealNow() - *masterSince >= kSeatArrivalTime) {
            Decide(false);
        }
        co_await NextFrame();
    }
}

void MultiPlayerManager::Follow(const StartDecision& decision) {
    if (!decision.isStarted)
        return GiveUpSeating(decision);
    _isSeating = false;
    StopTask(_seatingWatch);
    if (std::ranges::count(decision.seats, _localViewId) == 0) {
        Log::Warning("The match started without this device's seat");
        OnQuitGame();
        return Connection().AbandonResume();
    }
    for (const Ref<BasePlayer>& seat : playerList) {
        if (seat && std::ranges::count(decision.seats, ViewIdOf(seat)) == 0)
            Destroy(seat.Get());
    }
    std::erase_if(playerList, [](const Ref<BasePlayer>& seat) { return !seat; });
    for (const int viewId : decision.seats) {
        if (!FindSeat(viewId))
            CreateSeat(viewId);
    }
    if (RoomSnapshot::Read(Rooms().GetRoom()->properties, _agreedSettings))
        return JoinStartedMatch();
    SyncPlayerList();
    for (std::size_t seat = 0; seat < playerList.size(); ++seat)
        userDataList[seat].photonViewId = ViewIdOf(playerList[seat]);
    PublishSeatRecords();
    InitPlayers(0);
}

// The fee and the resume flag are written in one frame, so a kill cannot leave one without the other.
void MultiPlayerManager::JoinStartedMatch() {
    Log::Info("The match began while this device was away");
    ConnectionManager& connection = Connection();
    InHome<GameManager>().DeductEntryFee();
    FeeRecord::Pay(_localViewId, _agreedSettings.entryFee, false);
    EventManager::RaiseOnGamePlayed();
    connection.SetIsPlayerReConnectingPrefs(true);
    connection.SetIsSeating(false);
    if (connection.currentMatchMakingHandler)
        connection.currentMatchMakingHandler->RemoveCallBackTarget();
    connection.Resynchronise();
}

void MultiPlayerManager::GiveUpSeating(const StartDecision& decision) {
    _isSeating = false;
    Connection().SetIsSeating(false);
    _awaitsOwnDecision = false;
    StopTask(_seatingWatch);
    for (const Ref<BasePlayer>& seat : playerList) {
        if (seat)
            Destroy(seat.Get());
    }
    playerList.clear();
    // The master named the members whose seats had not come; a seat that is not in the room did not come.
    const bool isInRoom = Rooms().IsInRoom();
    const rooms::ActorNumber own = isInRoom ? Rooms().GetLocalPlayer()->actor : 0;
    const bool wasOwnMissing =
        !isInRoom || FindSeatObject(own) == 0 || std::ranges::count(decision.missing, own) > 0;
    if (isInRoom)
        Rooms().DestroyOwnObjects();
    ShowNotice(wasOwnMissing ? "Own seat missing at start" : "Friend missing at start");
    InHome<FriendsMatchMakingHandler>().ReturnToLobby();
}

// A new match builds the records from what the players published in the lobby; a rejoin takes the room's,
// and fails when they are unsound.
bool MultiPlayerManager::LoadUserData() {
    if (!ResumedMatch()) {
        userDataList = BuildSeatRecords(_playMode);
        return true;
    }
    auto records = ReadSeatRecords(_playMode);
    if (!records)
        return false;
    userDataList = std::move(*records);
    return true;
}

// Every device sees the objects numbered alike, so ordering by number gives them all the same seats.
void MultiPlayerManager::SyncPlayerList() {
    std::ranges::sort(playerList, {}, ViewIdOf);
}

// The snapshot says who sits at the board. Whoever has left since is taken off it like any other leaver.
bool MultiPlayerManager::RestoreSeats(const GamePlayData& match) {
    const auto color = GetColorIdFromPhotonViewId(_localViewId);
    if (!color || color != GetLocalPlayerId() || std::ranges::count(match.PlayerIds, color->stringId) == 0)
        return false;
    winningRank = match.winningRankList;
    for (const std::string& seated : match.PlayerIds)
        CreateSeat(GetUserDataFrom(seated)->photonViewId);
    return true;
}

void MultiPlayerManager::SetColoridToPlayer() {
    for (const Ref<BasePlayer>& seat : playerList)
        seat->SetId(*GetColorIdFromPhotonViewId(ViewIdOf(seat)));
    _localColor = GetColorIdFromPhotonViewId(_localViewId);
}

void MultiPlayerManager::InitPlayers(int step) {
    SetColoridToPlayer();
    InScene<Board>().SetGameBoard(_localColor.value().stringId);
    InScene<Board>().SetTeamTag(_playMode == PlayMode::Team);
    InScene<PlayerUIManager>().ResetAllPlayerUi();
    InScene<TurnManager>().Init();
    const std::vector<int> uiIndexes = *GetUiIndexes();
    for (int index = 0; index < std::ssize(playerList); ++index) {
        BasePlayer& seat = *playerList[index];
        seat.Init(uiIndexes[index], GetUserName()[index], GetSpriteSO(), index,
                  GetUserDataFrom(seat.GetColorId().stringId));
    }
    CheckForLocalPlayerReward();

    ShowBusyView(false);
    lobbyCurtain->SetActive(false);
    InScene<PlayWithFriendsMatchMakingPopup>().HideView();
    InScene<GamePlayView>().ShowReconnectingPanel(false);
    controls->SetActive(true);
    InScene<GamePlayView>().SetAdButton();
    connectionWatch->SetActive(true);
    ConnectionManager& connection = Connection();
    if (connection.currentMatchMakingHandler)
        connection.currentMatchMakingHandler->RemoveCallBackTarget();

    // The fee goes into the room in the frame that it is paid, or again once back in the room.
    const bool paysNow = !connection.IsResuming();
    sync->Begin(step, !paysNow);
    InHome<GameManager>().StartGame();
    if (paysNow)
        FeeRecord::Pay(_localViewId, _agreedSettings.entryFee, true);
    else
        FeeRecord::RecordOwn(_localViewId, _agreedSettings.entryFee, false);
    if (!connection.GetIsPlayerReConnectingPrefs())
        EventManager::RaiseOnGamePlayed();
    connection.SetIsPlayerReConnectingPrefs(true);
    connection.SetIsSeating(false);
    if (!EndIfDecided())
        OnPlayerLeft();
    connection.StayAwayIfPaused();
}

void MultiPlayerManager::CheckForLocalPlayerReward() {
    const int rank = GetPlayerRank(_localColor->stringId);
    if (_playMode != PlayMode::Team && rank >= 0)
        InScene<GameOverHandler>().GiveLocalPlayerReward(rank);
}

}  // namespace Zuvo::Dadova
