#pragma once

#include "inventory/chests/won_chest.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// The result of a match as the screens show it.
class IResultPopup {
public:
    virtual void ShowPopup() = 0;

protected:
    ~IResultPopup() = default;
};

// Ends a match: completes the ranking, pays the local player once, and shows the result.
class GameOverHandler : public CustomBehaviour {
public:
    float winningScreenWaitTime = 1;
    bool IsGameOver = false;
    Ref<IResultPopup> twoPlayerWinningPopup;
    // Also for four players.
    Ref<IResultPopup> threePlayerWinningPopup;
    Ref<IResultPopup> teamWinningPopup;

    // Only the first call counts.
    void Init();
    // For a match that had already ended when it was saved.
    void ShowSavedResult();
    // Cuts the wait for the result short, so that leaving now costs no winnings.
    void ShowResultNow();

    void GiveLocalPlayerReward(int myplayerRank);
    int GetLocalPlayerReward(int myPlayerRank) const;
    void StatsUpdateCallBack() const;

    // Stored with the award (ChestSystem::WonChests), so that a match which is interrupted pays neither twice
    // nor not at all.
    static bool GetIsLocalPlayerRewardAddedPrefs();
    static void SetIsLocalPlayerRewardAddedPrefs(bool isAdded);

    // Adds the coins and announces them.
    static void PayCoins(int amount);
    // Awards the chest (ChestSystemManager::AwardChest) and adds the winner's XP.
    static ChestSystem::ChestAward GiveWinnersChest(ChestType type);

private:
    void Conclude();
    void GameCompleteAnalyticEvent() const;
    Task WaitAndShowWinningPopUp();
    void ShowWinningView();

    TaskHandle _wait;
};

// First place, or in a team match either of the first two.
bool IsWinningRank(int rank);

}  // namespace Zuvo::Dadova
