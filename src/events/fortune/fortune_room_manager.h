#pragma once

#include "core/time/date_time.h"
#include "core/wallet/owed_rewards.h"
#include "events/fortune/cost_so.h"
#include "events/fortune/hot_plate_levels_so.h"

namespace Zuvo::FortuneRoom {

enum class HotplateGameMode { None, Free, Preminum };
BOOST_DESCRIBE_ENUM(HotplateGameMode, None, Free, Preminum)

// What outlives a run. Its times are as DateTime::ToString writes them.
struct FortuneRoomLocalData {
    DateTime GetNextFreeTime() const { return DateTime::Parse(nextFreeTime).value_or(DateTime()); }
    std::string FindFault() const;

    std::string nextFreeTime;
    // Paid entries since the free one last opened.
    int costToRetryIndex = 0;
    // An entry is paid for, and its run has not had its first pick.
    bool isPremiumOn = false;
    std::string nextAdTime;
    // Of the next run.
    int dataSetIndex = 0;
    int totalAdWatched = 0;
};
BOOST_DESCRIBE_STRUCT(FortuneRoomLocalData, (),
                      (nextFreeTime, costToRetryIndex, isPremiumOn, nextAdTime, dataSetIndex, totalAdWatched))

// One item that a run has collected: the round and the quantity of each time.
struct RewardDetails {
    ComponentId componentId;
    std::vector<int> levelNumberList;
    std::vector<int> quantityList;
};

// The fortune room's rules, its record and the state of the run. It lives in the kept "Home" library.
class FortuneRoomManager : public CustomBehaviour {
public:
    void LoadTuning();
    void Init();
    void LoadLocalData();
    void SaveLocalData() const;
    FortuneRoomLocalData& GetLocalData() { return _localData; }

    // Entries. None of these saves, except where it says so.
    void SetDataSet();
    bool IsFortuneRoomAvailable() const;
    // When the free entry opens again: the trusted midnight after the last free run began.
    DateTime GetNextFreeTime() const;
    // Unknown while the trusted clock is unset.
    std::optional<TimeSpan> GetTimeToFreeEntry() const;
    void SetNextFreeTime();
    int GetCostToRetry() const { return _costToRetrySO.GetCostByIndex(_localData.costToRetryIndex); }
    const CostSO& GetCostToRetrySO() const { return _costToRetrySO; }
    const CostSO& GetCostToContinueSO() const { return _costToContinueSO; }
    // Starts the ladder of paid entries again, and saves.
    void ResetPaidEntries();

    // The joker's ad. Counting one saves.
    bool IsAdOffered() const;
    void CountWatchedAd();

    // Rewards.
    int GetRewardQunatity(const ItemData& itemData) const;
    bool IsRewardContainer(const ComponentId& itemId) const;
    // The place of the item in collectedRewardList, or -1.
    int HasRewardDataExist(const ComponentId& rewardId) const;
    void AddRewardData(const ItemData& item);
    void UpdateRewardData(const ItemData& item);
    int GetTotalQuantity(const ItemData& item) const;
    static int GetTotalQuantity(const std::vector<int>& quantityList);

    // What the run under way has won, in coins and gems, kept from each pick on, so that a run that closing
    // the game cuts short is paid on the next launch. At the joker it is at stake, and a close there loses it
    // as giving up would; either way the player is told.
    static const Dadova::OwedRewards& RunWinnings();
    // The pick's item has been drawn; a pouch is opened at once.
    void KeepWinning(const ItemData& item);
    void KeepAtJoker(bool isAtJoker) const;
    // The run ends by its payout or by giving up, which settle what it won.
    void ForgetRun() const;

    // -1 when none is left.
    int GetNextJackpotRound(int activeRound) const;
    int GetRoundLeftForJackPort() const { return GetNextJackpotRound(activeLevel) - activeLevel; }

    ExecutionOrder GetExecutionOrder() const override { return ExecutionOrder::Services; }
    void OnCreate() override { Init(); }
    void OnStart() override;

    const HotPlateLevelsSO* activeDataset = nullptr;
    // From 1.
    int activeLevel = 1;
    // From a run's first pick to its end.
    bool isGameStarted = false;
    HotplateGameMode gameMode = HotplateGameMode::None;
    std::vector<RewardDetails> collectedRewardList;

    int adsPerDay = 1;
    // The rounds in which the joker offers the ad.
    int minLevel = 1;
    int maxLevel = 10;
    int coinPouchMultiplier = 50;
    int _premiumRewardMultiply = 2;
    CostSO _costToRetrySO;
    CostSO _costToContinueSO;
    std::vector<ComponentId> _pouchItemIds;
    // The items, pouches included, that are paid in gems; the others are paid in coins.
    std::vector<ComponentId> _gemItemIds;
    std::vector<HotPlateLevelsSO> _hotPlateLevelsSOList;
    std::string _prefsDataKey = "fortuneRoomData";

private:
    int GetAdsWatchedToday() const;
    Task TellAtLaunch();

    void SettleRunAtLaunch();

    FortuneRoomLocalData _localData;
    // What the launch settled, to tell once the loader has gone; empty for nothing.
    std::string _launchNotice;
};

}  // namespace Zuvo::FortuneRoom
