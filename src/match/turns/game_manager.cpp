/*
 * Sets matches up, offline or online, new or resumed, and charges the entry fee when play starts.
 * Calls that depend on a scene change run their set-up as a task that waits for the scene, and
 * _setUp holds that task so that a newer request replaces an older one. Offline set-up lays the
 * table and then calls StartGame itself. The online tasks finish with the seat list's Init and do
 * not call StartGame.
 */
#include "match/turns/game_manager.h"

#include "core/audio/sound_manager.h"
#include "core/constants.h"
#include "core/device.h"
#include "core/enum_name.h"
#include "core/event_manager.h"
#include "core/shell/scene_handler.h"
#include "core/wallet/data_manager.h"
#include "engine/core/scenes.h"
#include "match/board/board.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/results/game_over_handler.h"
#include "match/rules/rule_manager.h"
#include "match/seats/base_player_manager.h"
#include "match/seats/seat_panel.h"
#include "match/turns/turn_manager.h"
#include "match/turns/undo_handler.h"
#include "online/connection/connection_manager.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::Dadova {
namespace {

// Lets the networked seats of a rejoined room appear.
constexpr float kResumeDelay = 1;

// Two scenes count as online, so the same waiting tasks serve both.
bool IsInOnlineScene() {
    const std::string& scene = Scenes::GetActiveName();
    return scene == Constants::FAKEGAMEPLAY_SCENE || scene == Constants::ONLINEGAMEPLAY_SCENE;
}

// A link that comes back after the match has ended must not set it up again.
bool CanSetUpOnlineMatch() {
    // The scene is tested first, so the game-over handler is looked up only once an online scene
    // is active.
    return IsInOnlineScene() && Rooms().IsInRoom() && !InScene<GameOverHandler>().IsGameOver;
}

}  // namespace

void GameManager::LoadOfflineGame(GameData settings, SelectionData gameInitData) {
    gameData = settings;
    // Both are stored before loading starts, because InitOfflineMode reads them after the scene
    // has changed.
    selectionData = std::move(gameInitData);
    InHome<SceneHandler>().LoadSceneAsync(Constants::OFFLINEGAMEPLAY_SCENE, {},
                                          Bind(*this, &GameManager::OnOfflineLoad));
}

void GameManager::OnOfflineLoad() {
    // Without this stop, two quick load requests could each lay the table and start the match.
    StopTask(_setUp);
    _setUp = StartTask(InitOfflineModeOnceLoaded());
}

// The table is laid while the loader still hides it.
Task GameManager::InitOfflineModeOnceLoaded() {
    while (Scenes::IsLoading())
        co_await NextFrame();
    // The wait may end in a different scene, where the offline table must not be laid.
    if (Scenes::GetActiveName() == Constants::OFFLINEGAMEPLAY_SCENE)
        InitOfflineMode();
}

void GameManager::InitOfflineMode() {
    auto& board = InScene<Board>();
    board.SetGameBoard(selectionData.colorIds.at(0));
    board.SetTeamTag(gameData.playMode == PlayMode::Team);
    SeatList().Init(selectionData.colorIds, selectionData.userNames);
    // TurnManager::Init looks the saved turn up in the seat list, so the seats must come first.
    // StartGame goes last, because StartMatch reads the turn order and the roll state.
    InScene<TurnManager>().Init();
    InScene<DiceRoller>().Init();
    InScene<RuleManager>().SetSavedData();
    StartGame();
}

void GameManager::LoadTutorialGame(GameData settings, SelectionData gameInitData) {
    gameData = settings;
    selectionData = std::move(gameInitData);
    // The scene is not reloaded here, so the previous match has to be taken off the table first.
    ClearTable();
    InScene<ISeatPanels>().HaltAll();
    InitOfflineMode();
}

void GameManager::InitNewMultiPlayerGame(GameData settings) {
    gameData = settings;
    // With the key gone, UndoHandler reads its default again, so the new match has its full
    // budget. ReInitMultiPlayerGame leaves both keys alone, and a resumed match goes on with its
    // counts.
    Prefs().DeleteKey(UndoHandler::CURRENT_GAME_UNDO_COUNT);
    Prefs().DeleteKey(Constants::CURRENT_GAME_ADS_COUNT);
    StopTask(_setUp);
    _setUp = StartTask(InitMultiPlayerMode());
}

Task GameManager::InitMultiPlayerMode() {
    while (!IsInOnlineScene() || Scenes::IsLoading())
        co_await NextFrame();
    if (!CanSetUpOnlineMatch())
        co_return;
    ClearTable();
    InScene<DiceRoller>().Init();
    SeatList().Init(gameData.playMode);
    FireAnalyticsEvents();
}

void GameManager::ReInitMultiPlayerGame() {
    StopTask(_setUp);
    _setUp = StartTask(ReInitMultiPlayerMode());
}

Task GameManager::ReInitMultiPlayerMode() {
    while (!IsInOnlineScene() || Scenes::IsLoading())
        co_await NextFrame();
    co_await RealSeconds(kResumeDelay);
    // Tested after the delay, since the room, the match or the resume may have ended during it.
    if (!CanSetUpOnlineMatch() || !Connection().IsResuming())
        co_return;
    ClearTable();
    // ResumedMatch is dereferenced right after this, so a failed load has to stop here. The table
    // stays cleared in that case.
    if (!Connection().LoadGamePlay())
        co_return;
    // The settings come from the saved record and must be in place before the seat list is given
    // the play mode.
    gameData = ResumedMatch()->gameData;
    InScene<DiceRoller>().Init();
    InScene<RuleManager>().SetSavedData();
    SeatList().Init(gameData.playMode);
}

void GameManager::ClearTable() {
    SeatList().Halt();
    InScene<RuleManager>().EndTurn();
    InScene<DiceRoller>().Clear();
    ResetPlayerPath();
}

void GameManager::StartGame() {
    // A match being resumed over the connection has been started before, so it is not charged
    // again.
    if (!Connection().IsResuming())
        DeductEntryFee();
    Sounds().SwitchMusic(MusicType::CoreGamePlay);
    InScene<TurnManager>().StartMatch();
}

void GameManager::DeductEntryFee() {
    using namespace Analytics;
    Wallet().SubtractRewardValue(kCoin, gameData.entryFee);
    InLoading<AnalyticsManager>().NodeBaseSinkResourceEvent(kCoin, gameData.entryFee, ResourceLocation::Game,
                                                            std::to_string(gameData.entryFee));
}

bool GameManager::IsGameOver() const {
    // Team play ends as soon as one team has won; other modes go on until a single player remains.
    return gameData.playMode == PlayMode::Team ? SeatList().IsAnyTeamWinGame()
                                               : SeatList().IsLastPlayerRemaining();
}

void GameManager::FireAnalyticsEvents() const {
    InLoading<Analytics::GamePlayAnalyticsHandler>().GameStarted(
        NameOf(gameData.gameMode), NameOf(gameData.playMode), gameData.entryFee);
}

void GameManager::ResetPlayerPath() {
    EventManager::RaiseOnClearPawnTransform();
}

}  // namespace Zuvo::Dadova
