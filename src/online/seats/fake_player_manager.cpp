/*
 * Seats the player and the bots, and takes the match from the search screen to play and on to
 * quitting. Init either restores the seats from the saved record or draws new ones, then fixes the
 * local colour that the later steps depend on. A new match reveals its opponents one by one before
 * InitPlayers sets up the seats and starts the game, while a reconnecting one goes there at once.
 * The user records and the local colour are kept in preferences, so that a resumed match or a
 * rematch finds them.
 */
#include "online/seats/fake_player_manager.h"

#include "core/event_manager.h"
#include "core/stored_record.h"
#include "core/wallet/data_manager.h"
#include "engine/core/random.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/board/board.h"
#include "match/board/player_path.h"
#include "match/lookup.h"
#include "match/results/game_over_handler.h"
#include "match/seat_colors.h"
#include "match/seats/base_player.h"
#include "match/turns/game_manager.h"
#include "match/turns/turn_manager.h"
#include "online/bots/bot_data_generator.h"
#include "online/connection/connection_manager.h"
#include "online/lobby/two_and_four_player_matchmaking_popup.h"
#include "online/peer_input.h"
#include "online/room_service.h"
#include "screens/match/game_play_view.h"
#include "screens/match/player_ui_manager.h"

namespace Zuvo::Dadova {
namespace {

using PlayerProfile::PlayerData;

// Lets the player see the full table before the search closes.
constexpr float kPauseAfterReveal = 1;

std::vector<UserData> LoadUserDatas() {
    return LoadStoredRecord<std::vector<UserData>>(Constants::USER_DATAS_KEY)
        .value_or(std::vector<UserData>());
}

}  // namespace

void FakePlayerManager::Init(PlayMode playMode) {
    // Does nothing once a reveal is held, after quitting or outside a room, so a repeated call
    // cannot seat the match twice.
    if (_reveal || _hasQuit || !Rooms().IsInRoom())
        return;
    _playMode = playMode;
    const GamePlayData* saved = ResumedMatch();
    // Filled before RestoreUserData, which checks the ranked colours too.
    winningRank = saved ? saved->winningRankList : std::vector<std::string>();
    if (saved && !RestoreUserData()) {
        Log::Warning("The match cannot be resumed: its seats are not those of its record");
        // Returns before any seat is spawned, so a rejected record leaves no half-built table.
        return Connection().AbandonResume();
    }
    ResetPlayerPath();
    SpawnPlayer();
    CheckForEnoughPlayer();
    CheckForLocalPlayerReward();
}

void FakePlayerManager::ResetPlayerPath() {
    for (const auto& path : FindObjectsFromLibrary<PlayerPath>())
        path->InitAllCell();
}

std::vector<std::string> FakePlayerManager::GetSeatColors() const {
    std::vector<std::string> colors;
    for (int seat = 0; seat < SeatCount(_playMode); ++seat)
        colors.emplace_back(kColorIds[SeatColorIndex(SeatCount(_playMode), seat)]);
    return colors;
}

void FakePlayerManager::SpawnPlayer() {
    if (!playerList.empty())
        return;
    for (const std::string& color : GetSeatColors()) {
        BasePlayer& seat = Instantiate(fakePlayerTemplate, GetNode());
        // Looked up by colour and not by seat number, since the two need not agree when fewer
        // seats than colours are in play.
        seat.SetId(playerIdList[ColorIndex(color)]);
        seat.GetNode().SetName(color);
        seat.GetNode().SetVisible(false);  // its pawns have no places yet
        playerList.emplace_back(seat);
    }
}

void FakePlayerManager::CheckForEnoughPlayer() {
    const std::string stored = GetLocalPlayerColorId();
    // The stored colour may come from a match with more seats. It is kept only if this mode seats
    // it, and otherwise one of the spawned seats is picked at random.
    const bool isSeated = std::ranges::count(GetSeatColors(), stored) > 0;
    SetLocalPlayerColorId(isSeated ? stored : Random::Pick(playerList)->GetColorId().stringId);
    auto& board = InScene<Board>();
    board.SetGameBoard(GetLocalPlayerColorId());
    board.SetTeamTag(_playMode == PlayMode::Team);
    // Has to follow the choice of colour, because SetUserData asks which seat is local. A resumed
    // match already has its records from RestoreUserData.
    if (!ResumedMatch())
        SetUserData();
    for (BasePlayer* seat : GetSeats()) {
        seat->SetCanControllByBot(!IsLocalPlayer(*seat));
        seat->SetDeactiveBot(IsLocalPlayer(*seat));
    }
    if (Connection().GetIsPlayerReConnectingPrefs())
        InitPlayers();
    else
        _reveal = StartTask(DoFakeMatchMaking());
}

bool FakePlayerManager::RestoreUserData() {
    userDataList = LoadUserDatas();
    const std::vector<std::string> colors = GetSeatColors();
    const auto isSeated = [&](const std::string& color) {
        // Exactly one seat and one record per colour. InitPlayers relies on this when it
        // dereferences its search for a record.
        return std::ranges::count(colors, color) == 1 &&
               std::ranges::count(userDataList, color, &UserData::colorID) == 1;
    };
    // The saved colours must also be in the same order as this mode's seats.
    return ResumedMatch()->PlayerIds == colors && isSeated(GetLocalPlayerColorId()) &&
           std::ranges::all_of(colors, isSeated) && std::ranges::all_of(winningRank, isSeated);
}

void FakePlayerManager::SetUserData() {
    const bool isRematch = Connection().isRematch;
    // Read before the new records overwrite the stored ones at the end of this method.
    const std::vector<UserData> previous = isRematch ? GetPreviousOpponents() : std::vector<UserData>();
    auto opponent = previous.begin();
    userDataList.clear();
    for (const std::string& color : GetSeatColors()) {
        if (IsLocalPlayer(color)) {
            const UserData own{0, color, InHome<PlayerProfile::PlayerProfileManager>().GetPlayerData()};
            // In a rematch the player's record goes to the front. With seats A, B and C and B
            // local, a new match lists A, B, C and a rematch B, A, C.
            userDataList.insert(isRematch ? userDataList.begin() : userDataList.end(), own);
        } else if (opponent != previous.end()) {
            // An earlier opponent keeps the profile but takes this seat's colour. When none are
            // left, the remaining seats get new bots.
            userDataList.push_back({0, color, (opponent++)->playerData});
        } else {
            userDataList.push_back({0, color, InHome<BotDataGenerator>().GetBotData()});
        }
    }
    SetUserDatasPrefs(Utility::SerializeObject(userDataList));
}

std::vector<UserData> FakePlayerManager::GetPreviousOpponents() const {
    std::vector<UserData> records = LoadUserDatas();
    std::erase_if(records,
                  [](const UserData& record) { return record.playerData.id == PlayerData::kLocalPlayerId; });
    return records;
}

// In a team match the partner, who sits opposite, shows in the slot beside the player's own.
Task FakePlayerManager::DoFakeMatchMaking() {
    constexpr int kPartnerSlot = 2;
    const bool isTeam = MatchSettings().playMode == PlayMode::Team;
    int slot = 1;
    for (const UserData& record : userDataList) {
        if (IsLocalPlayer(record.colorID))
            continue;
        co_await RealSeconds(Random::Float(fakeMMMinTime, fakeMMMaxTime));
        const bool isPartner = isTeam && AreOpposite(record.colorID, GetLocalPlayerColorId());
        // Keeps the partner's slot free. For opponent, partner, opponent the slots are 1, 2 and 3:
        // the counter stands at 2 after the first, the partner leaves it there, and the last one
        // skips ahead.
        if (isTeam && !isPartner && slot == kPartnerSlot)
            ++slot;
        InScene<TwoAndFourPlayerMatchmakingPopup>().SetOtherPlayer(record.playerData,
                                                                   isPartner ? kPartnerSlot : slot++);
    }
    co_await RealSeconds(kPauseAfterReveal);
    InitPlayers();
}

void FakePlayerManager::InitPlayers() {
    InScene<PlayerUIManager>().ResetAllPlayerUi();
    for (int i = 0; i < std::ssize(playerList); ++i) {
        const std::string color = playerList[i]->GetColorId().stringId;
        // Each colour has its record, either written by SetUserData or checked by RestoreUserData,
        // so the search finds one.
        playerList[i]->Init(QuarterTurns(GetLocalPlayerColorId(), color), color, GetSpriteSO(), i,
                            &*std::ranges::find(userDataList, color, &UserData::colorID));
        // SpawnPlayer hid the seat until it was set up.
        playerList[i]->GetNode().SetVisible(true);
    }
    InScene<TurnManager>().Init();
    InScene<TwoAndFourPlayerMatchmakingPopup>().HideView();
    controls->SetActive(true);
    InScene<GamePlayView>().SetAdButton();
    // From here on, quitting can count as a loss.
    _hasStarted = true;
    ConnectionManager& connection = Connection();
    // Read before StartGame and before the reconnect mark is set, so that it tells how this match
    // was entered.
    const bool isNewMatch = !connection.IsResuming();
    InHome<GameManager>().StartGame();
    if (isNewMatch)
        EventManager::RaiseOnGamePlayed();
    // CheckForEnoughPlayer tests this mark to skip the reveal on a later return.
    connection.SetIsPlayerReConnectingPrefs(true);
    // SetUserData has already used the flag, and the next search must not bring the same opponents
    // back.
    connection.isRematch = false;
}

void FakePlayerManager::CheckForLocalPlayerReward() {
    const int rank = GetPlayerRank(GetLocalPlayerColorId());
    // Ranks start at 0, so a negative one gives no reward. Team matches are left out here.
    if (_playMode != PlayMode::Team && rank >= 0)
        InScene<GameOverHandler>().GiveLocalPlayerReward(rank);
}

std::optional<ComponentId> FakePlayerManager::GetLocalPlayerId() const {
    const int index = ColorIndex(GetLocalPlayerColorId());
    if (index >= 0)
        return playerIdList[index];
    // Before the seats are taken there is nothing wrong with having no colour.
    if (!playerList.empty())
        Log::Error("Local Player Id Is Wrong Set :" + GetLocalPlayerColorId());
    return std::nullopt;
}

std::vector<ComponentId> FakePlayerManager::GetAllPlayerId() const {
    std::vector<ComponentId> ids;
    for (const BasePlayer* seat : GetSeats())
        ids.push_back(seat->GetColorId());
    return ids;
}

void FakePlayerManager::SaveGamePlayData(int usedRoll) {
    // When no record can be built, the one saved before stays in place.
    if (const std::optional<GamePlayData> record = BuildOnlineGamePlayData(usedRoll))
        Wallet().SetFakeGamePlayDataPrefs(Utility::SerializeObject(*record));
}

std::optional<GamePlayData> FakePlayerManager::LoadOnlineRecord() {
    return PeerInput::Parse<GamePlayData>(Wallet().GetFakeGamePlayDataPrefs());
}

void FakePlayerManager::ResetGamePlayData() {
    Connection().ClearAllMatchMakingPrefs();
}

void FakePlayerManager::OnQuitGame() {
    // A second call returns here, so a loss is raised at most once, and Init refuses to run from
    // now on.
    if (std::exchange(_hasQuit, true))
        return;
    // Otherwise the reveal could go on to InitPlayers and start a match that the player has left.
    StopTask(_reveal);
    Halt();
    auto& gameOver = InScene<GameOverHandler>();
    // A search that is called off is no lost match, and one that has ended is settled by its result.
    if (gameOver.IsGameOver)
        gameOver.ShowResultNow();
    else if (_hasStarted && GetPlayerRank(GetLocalPlayerColorId()) != 0)
        EventManager::RaiseOnGameLost();
    Connection().LeaveRoom();
}

std::string FakePlayerManager::GetLocalPlayerColorId() const {
    // The colour chosen in this match wins over the stored one, which serves until a choice has
    // been made.
    return _localColor.empty() ? Prefs().GetString(Constants::LOCAL_PLAYER_COLOR_ID) : _localColor;
}

void FakePlayerManager::SetLocalPlayerColorId(const std::string& colorId) {
    _localColor = colorId;
    Prefs().SetString(Constants::LOCAL_PLAYER_COLOR_ID, colorId);
}

std::string FakePlayerManager::GetUserDatasPrefs() const {
    return Prefs().GetString(Constants::USER_DATAS_KEY);
}

void FakePlayerManager::SetUserDatasPrefs(const std::string& text) {
    Prefs().SetString(Constants::USER_DATAS_KEY, text);
}

}  // namespace Zuvo::Dadova
