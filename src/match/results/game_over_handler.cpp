/*
 * Ends a match once and leads to its result popup. Init and ShowSavedResult both go through
 * Conclude, which completes the ranking, saves, halts the seats and starts a timed wait;
 * ShowResultNow ends that wait, by the timer or earlier, and clears the saved match. Rewards are a
 * separate step, guarded by a stored flag so that they are paid once.
 */
#include "match/results/game_over_handler.h"

#include "core/device.h"
#include "core/enum_name.h"
#include "core/event_manager.h"
#include "core/wallet/data_manager.h"
#include "engine/core/scenes.h"
#include "inventory/chests/chest_system_manager.h"
#include "match/lookup.h"
#include "match/match_events.h"
#include "match/results/winning_reward_handler.h"
#include "match/seat_colors.h"
#include "match/seats/base_player_manager.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kWinnerXp = 50;

}  // namespace

// IsGameOver makes repeated calls harmless. Only this route reports the finished match to
// analytics and raises onGameOver; a saved result is shown without either.
void GameOverHandler::Init() {
    if (IsGameOver)
        return;
    Conclude();
    if (Scenes::GetActiveName() != Constants::TUTORIAL_SCENE)
        GameCompleteAnalyticEvent();
    MatchEvents::Get().onGameOver.Raise();
}

void GameOverHandler::ShowSavedResult() {
    if (!IsGameOver)
        Conclude();
}

void GameOverHandler::Conclude() {
    IsGameOver = true;
    BasePlayerManager& seats = SeatList();
    // The losers are ranked before the save, so that the stored match holds the full ranking.
    seats.AddLosingPlayerInWinningRank();
    seats.SaveGamePlayData(kNoRoll);
    seats.Halt();
    _wait = StartTask(WaitAndShowWinningPopUp());
}

void GameOverHandler::GameCompleteAnalyticEvent() const {
    const std::optional<ComponentId> local = SeatList().GetLocalPlayerId();
    if (!local)
        return;
    const GameData& settings = MatchSettings();
    const int rank = SeatList().GetPlayerRank(local->stringId);
    // Ranks count from 0, places from 1: rank 2 is reported as place 3. A team match knows just
    // two places, so ranks 0 and 1 both become 1 and the others 2.
    const int place = settings.playMode == PlayMode::Team ? (IsWinningRank(rank) ? 1 : 2) : rank + 1;
    InLoading<Analytics::GamePlayAnalyticsHandler>().GameCompleted(
        settings.GetRoomName(), NameOf(settings.gameMode), NameOf(settings.playMode), settings.entryFee,
        place);
}

Task GameOverHandler::WaitAndShowWinningPopUp() {
    co_await Seconds(winningScreenWaitTime);
    ShowResultNow();
}

void GameOverHandler::ShowResultNow() {
    // Without a wait begun by Conclude there is no result to show.
    if (!_wait)
        return;
    // When called early, this keeps the timer from showing the popup a second time.
    StopTask(_wait);
    ShowWinningView();
    SeatList().ResetGamePlayData();
    // Lowered together with the saved match, so that the next match can pay its reward.
    SetIsLocalPlayerRewardAddedPrefs(false);
    ChestSystem::WonChests::ForgetLast();
}

void GameOverHandler::ShowWinningView() {
    const PlayMode mode = MatchSettings().playMode;
    // Every mode other than team and two-player, four-player included, uses the
    // threePlayerWinningPopup.
    const Ref<IResultPopup>& popup = mode == PlayMode::Team        ? teamWinningPopup
                                     : mode == PlayMode::TwoPlayer ? twoPlayerWinningPopup
                                                                   : threePlayerWinningPopup;
    if (popup)
        popup->ShowPopup();
}

void GameOverHandler::GiveLocalPlayerReward(int myplayerRank) {
    using namespace Analytics;
    if (GetIsLocalPlayerRewardAddedPrefs())
        return;
    // Set before anything is paid, so a repeated call finds it and pays nothing. It lives in the
    // preferences and therefore outlasts this object.
    SetIsLocalPlayerRewardAddedPrefs(true);
    const GameData& settings = MatchSettings();
    const int coins = GetLocalPlayerReward(myplayerRank);
    PayCoins(coins);
    InLoading<AnalyticsManager>().NodeBaseSourceResourceEvent(kCoin, coins, ResourceLocation::Game,
                                                              std::to_string(settings.entryFee));
    // Coins are handed out above for any rank; the win events, and the chest outside friendly
    // matches, are for rank 0.
    if (myplayerRank != 0)
        return EventManager::RaiseOnGameLost();
    StatsUpdateCallBack();
    if (settings.isFriendlyMatch)
        return;
    GiveWinnersChest(InHome<WinningRewardHandler>().GetChest());
}

// Collects the prize of each place, not just the player's own, because SharePrize works from the
// whole list.
int GameOverHandler::GetLocalPlayerReward(int myPlayerRank) const {
    std::vector<int> prizes;
    for (int place = 0; place < kColorCount; ++place)
        prizes.push_back(InHome<WinningRewardHandler>().GetWinningBetAmount(MatchSettings(), place));
    return SeatList().SharePrize(myPlayerRank, prizes);
}

// The general win event is raised in every mode, followed by one for the mode where it has its
// own.
void GameOverHandler::StatsUpdateCallBack() const {
    EventManager::RaiseOnGameWon();
    const PlayMode mode = MatchSettings().playMode;
    if (mode == PlayMode::TwoPlayer)
        EventManager::RaiseOnTwoPlayerGameWon();
    else if (mode == PlayMode::FourPlayer)
        EventManager::RaiseOnFourPlayerGameWon();
    else if (mode == PlayMode::Team)
        EventManager::RaiseOnTeamGameWon();
}

void GameOverHandler::PayCoins(int amount) {
    Wallet().AddRewardValue(kCoin, amount);
    EventManager::RaiseOnCoinEarned(amount);
}

// The winner's experience points come with the chest, so a friendly win, which returns before this
// call, brings neither.
ChestSystem::ChestAward GameOverHandler::GiveWinnersChest(ChestType type) {
    const ChestSystem::ChestAward award = InHome<ChestSystem::ChestSystemManager>().AwardChest(type);
    Wallet().AddInGameXp(kWinnerXp);
    return award;
}

bool GameOverHandler::GetIsLocalPlayerRewardAddedPrefs() {
    return Prefs().GetInt(Constants::IS_LOCAL_PLAYER_REWARD_ADDED_KEY) != 0;
}

void GameOverHandler::SetIsLocalPlayerRewardAddedPrefs(bool isAdded) {
    Prefs().SetInt(Constants::IS_LOCAL_PLAYER_REWARD_ADDED_KEY, isAdded);
}

// Partners take the first two ranks in a team match, so rank 1 wins there and loses in any other
// mode.
bool IsWinningRank(int rank) {
    return rank == 0 || (rank == 1 && MatchSettings().playMode == PlayMode::Team);
}

}  // namespace Zuvo::Dadova
