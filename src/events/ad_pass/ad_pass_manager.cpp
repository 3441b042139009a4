/*
 * Keeps the step reached in the track and the date it belongs to in the preferences, pays out
 * steps and starts the track over on a new day. Init checks the date once and then leaves a task
 * checking it at every tick. A claim, free or earned by an ad, goes through ClaimReward, which
 * grants the reward, moves the index on and has RefreshViews bring the screens up to date.
 */
#include "events/ad_pass/ad_pass_manager.h"

#include <algorithm>

#include "core/lookup.h"
#include "core/stored_record.h"
#include "core/time/custom_timer.h"
#include "core/utility.h"
#include "core/wallet/data_manager.h"
#include "events/ad_pass/ad_pass_button.h"
#include "events/ad_pass/ad_pass_view.h"
#include "events/countdown.h"
#include "screens/common/buffering_view.h"
#include "screens/effects/fx_item_factory.h"
#include "screens/home/home_view.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::AdPass {

using namespace Dadova;

void AdPassManager::Init() {
    ResetRewardIndexIfDayChanged();
    StartTask(WatchDate());
}

Task AdPassManager::WatchDate() {
    for (;;) {
        co_await RealSeconds(kCountdownTick);
        // With no date stored, GetOldDateTime answers with the present and no change can show, so
        // the missing key keeps this trying until the clock is set and a first date is stored.
        if (HasDateChanged() || !Prefs().HasKey(OLD_DATE_TIME))
            ResetRewardIndexIfDayChanged();
    }
}

bool AdPassManager::HasDateChanged() const {
    return Utility::CompareDate(GetOldDateTime()).value_or(0) > 0;
}

void AdPassManager::ResetRewardIndexIfDayChanged() {
    // Compared before the new date is stored below, which would otherwise hide the change of day.
    if (HasDateChanged()) {
        SetCurrentRewardIndex(DefaultIndex);
        RefreshViews();
    }
    // Neither an unset clock nor one set back may make the next start look like a new day.
    if (const auto now = CustomTimer::GetCurrentTime(); now && *now >= GetOldDateTime())
        SetOldDateTime(*now);
}

std::optional<TimeSpan> AdPassManager::GetTimeToReset() {
    const std::optional<DateTime> now = CustomTimer::GetCurrentTime();
    // At 21:30 the next midnight is 2 hours 30 minutes away.
    return now ? GetTimeLeft(now->GetDate().AddDays(1)) : std::nullopt;
}

void AdPassManager::ClaimReward() {
    const int index = GetCurrentRewardIndex();
    // The index is clamped to the size of the list, so a count above zero also means that
    // rewards[index] exists.
    if (GetRewardsCount() == 0)
        return;
    const RewardData& reward = rewardSO.rewards[index];
    Wallet().Grant(reward);
    SetCurrentRewardIndex(index + 1);
    InLoading<Analytics::AnalyticsManager>().NodeBaseSourceResourceEvent(reward.GetId(), reward.Quantity,
                                                                         Analytics::ResourceLocation::Ad_Pass,
                                                                         "Adpass_" + std::to_string(index));
    if (const auto view = FindObjectFromLibrary<AdPassView>())
        InScene<FxItemFactory>().PlayCurrencyCollectAnimation(reward, view->GetStepPosition(index));
    RefreshViews();
}

void AdPassManager::OnSuccessfulAdWatched() {
    if (const auto buffering = FindObjectFromLibrary<BufferingView>())
        buffering->HideView();
    ClaimReward();
}

void AdPassManager::RefreshViews() const {
    // Without a HomeView the scene lookups below are skipped.
    if (const auto home = FindObjectFromLibrary<HomeView>()) {
        home->SetAdPassNotificationIcon();
        InScene<AdPassButton>().SetTimerSceneObject();
        InScene<AdPassView>().Refresh();
    }
}

int AdPassManager::GetCurrentRewardIndex() const {
    // With 5 rewards, a stored 7 reads as 5, which leaves no steps.
    return std::clamp(Prefs().GetInt(CURRENT_REWARD_INDEX, DefaultIndex), 0,
                      static_cast<int>(rewardSO.rewards.size()));
}

void AdPassManager::SetCurrentRewardIndex(int index) {
    Prefs().SetInt(CURRENT_REWARD_INDEX, index);
}

DateTime AdPassManager::GetOldDateTime() const {
    const std::optional<DateTime> stored = DateTime::Parse(Prefs().GetString(OLD_DATE_TIME));
    if (!stored && Prefs().HasKey(OLD_DATE_TIME))
        SetAsideStoredRecord(OLD_DATE_TIME, "expected a date and time");
    // With nothing stored: today, or before server time has arrived the earliest time, which starts no day.
    return stored.value_or(CustomTimer::GetCurrentTime().value_or(DateTime()));
}

void AdPassManager::SetOldDateTime(DateTime time) {
    Prefs().SetString(OLD_DATE_TIME, time.ToString());
}

}  // namespace Zuvo::AdPass
