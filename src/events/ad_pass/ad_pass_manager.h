#pragma once

#include "core/behaviour.h"
#include "core/time/date_time.h"
#include "screens/effects/reward_so.h"

namespace Zuvo::AdPass {

// The daily track of rewards, whose first step is free. It lives in the kept "Home" library.
class AdPassManager : public CustomBehaviour {
public:
    static constexpr const char* CURRENT_REWARD_INDEX = "CurrentRewardIndex";
    static constexpr const char* OLD_DATE_TIME = "OldDateTime";

    void Init();
    // The steps left today.
    int GetRewardsCount() const {
        return static_cast<int>(rewardSO.rewards.size()) - GetCurrentRewardIndex();
    }
    bool IsFreeReward() const { return GetCurrentRewardIndex() == 0; }
    // Until the trusted midnight; unknown while the trusted clock is unset.
    static std::optional<TimeSpan> GetTimeToReset();
    void ClaimReward();
    void OnSuccessfulAdWatched();

    int GetCurrentRewardIndex() const;
    void SetCurrentRewardIndex(int index);
    // The last start or reset; now when there has been none.
    DateTime GetOldDateTime() const;
    void SetOldDateTime(DateTime time);

    void OnStart() override { Init(); }

    RewardSO rewardSO;
    int DefaultIndex = 0;

private:
    bool HasDateChanged() const;
    void ResetRewardIndexIfDayChanged();
    Task WatchDate();
    void RefreshViews() const;
};

}  // namespace Zuvo::AdPass
