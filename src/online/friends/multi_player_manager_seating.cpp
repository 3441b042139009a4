#include <algorithm>

#include "core/device.h"
#include "core/event_manager.h"
#include "core/json/json.h"
#include "core/wallet/data_manager.h"
#include "match/board/board.h"
#include "match/lookup.h"
#include "match/results/game_over_handler.h"
#include "match/turns/game_manager.h"
#include "match/turns/turn_manager.h"
#include "online/connection/connection_manager.h"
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
        LoadUserData();
        _isSeating = true;
        StopTask(_seatingDeadline);
        _seatingDeadline = StartTask(GiveUpLateSeats());
        return CollectSeats();
    }
    const auto snapshot = RoomSnapshot::Read(Rooms().GetRoom()->properties, _agreedSettings);
    if (!snapshot || !LoadUserData() || !RestoreSeats(snapshot->match)) {
        Log::Warning("The room does not hold the match that was left");
        return Connection().AbandonResume();
    }
    // The seats take the room's record as it was read with its step, not an earlier copy of it.
    Wallet().gamePlayData = snapshot->match;
    InitPlayers(snapshot->step);
}

void MultiPlayerManager::CollectSeats() {
    if (!_isSeating || !Rooms().IsInRoom())
        return;
    if (Rooms().GetRoom()->GetPlayerCount() != SeatCount(_playMode))
        return GiveUpSeating();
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
    if (playerList.size() != userDataList.size())
        return;
    _isSeating = false;
    SyncPlayerList();
    for (std::size_t seat = 0; seat < playerList.size(); ++seat)
        userDataList[seat].photonViewId = ViewIdOf(playerList[seat]);
    PublishSeatRecords();
    InitPlayers(0);
}

Task MultiPlayerManager::GiveUpLateSeats() {
    co_await RealSeconds(kSeatArrivalTime);
    if (_isSeating)
        GiveUpSeating();
}

void MultiPlayerManager::GiveUpSeating() {
    _isSeating = false;
    StopTask(_seatingDeadline);
    for (const Ref<BasePlayer>& seat : playerList) {
        if (seat)
            Destroy(seat.Get());
    }
    playerList.clear();
    if (Rooms().IsInRoom())
        Rooms().DestroyOwnObjects();
    ShowNotice("Friend missing at start");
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

    sync->Begin(step);
    InHome<GameManager>().StartGame();
    if (!connection.GetIsPlayerReConnectingPrefs())
        EventManager::RaiseOnGamePlayed();
    connection.SetIsPlayerReConnectingPrefs(true);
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
