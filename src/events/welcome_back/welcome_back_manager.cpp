/*
 * Measures the days between a stored date and today and, from _minDays on, fills a view with
 * reward rows that grow with the absence. One task drives it: it polls until the clock is known
 * and home is quiet, loads the record, decides on a greeting, then goes on re-marking the date.
 * Going to the background stops that task, and coming back starts it from the top. The pending
 * rewards double as state: while there are some the stored date stays frozen, and OnCollect takes
 * them out, grants them and restarts the count.
 */
#include "events/welcome_back/welcome_back_manager.h"

#include "core/lookup.h"
#include "core/shell/back_handler.h"
#include "core/shell/scene_handler.h"
#include "core/stored_record.h"
#include "core/time/custom_timer.h"
#include "core/wallet/data_manager.h"
#include "engine/core/scenes.h"
#include "events/welcome_back/welcome_back_view.h"
#include "screens/effects/fx_item_factory.h"
#include "screens/loading/loading_manager.h"
#include "screens/tutorials/tutorial_manager.h"

namespace Zuvo::WelcomeBack {
namespace {

using namespace Dadova;

constexpr double kCheckInterval = 0.25;
// How often a game in use notes that it is, so that a kill costs at most this much of the time away.
constexpr double kInUseMarkInterval = 60;

// The tests short-circuit, so the home scene's managers are looked up only once that scene is
// active and loading is done.
bool IsHomeQuiet() {
    return Scenes::GetActiveName() == Constants::HOME_SCENE && InLoading<LoadingManager>().IsDone() &&
           !InHome<TutorialManager>().isTutorialRunning && !InHome<SceneHandler>().IsInTransition() &&
           !InScene<BackHandler>().IsAnyPopupOpen();
}

}  // namespace

// The fallback needs a table that is not empty, which is the state FindFault reports on.
const WelcomeRewardData& WelcomRewardSO::GetRewardData(const ComponentId& rewardId) const {
    const WelcomeRewardData* entry = FindById(welcomeRewardDataList, &WelcomeRewardData::rewardId, rewardId);
    return entry ? *entry : welcomeRewardDataList.front();
}

std::string CurrentWelcomeBackData::FindFault() const {
    return DateTime::Parse(lastActiveDate) ? "" : "lastActiveDate does not parse";
}

void WelcomeBackManager::OnStart() {
    _check = StartTask(CheckWhenHomeIsQuiet());
}

// Away runs from the last moment in use: going to the background is one, and coming back is a return.
void WelcomeBackManager::OnPause(bool paused) {
    if (paused) {
        StopTask(_check);
        if (IsCounting())
            MarkActive();
    } else if (!_check) {
        // The test on _check keeps a resume that had no pause before it from starting a second
        // task beside the running one.
        _check = StartTask(CheckWhenHomeIsQuiet());
    }
}

// Only once the clock is known, and not while a greeting waits to be collected, which keeps the old date.
bool WelcomeBackManager::IsCounting() const {
    return _isLoaded && CustomTimer::GetCurrentTime() && _rewardDataList.empty();
}

Task WelcomeBackManager::CheckWhenHomeIsQuiet() {
    while (!CustomTimer::GetCurrentTime() || !IsHomeQuiet())
        co_await RealSeconds(kCheckInterval);
    // The record must be loaded before the comparison, which reads _localData. On a first run
    // LoadData stores the present moment, so the count is 0 and, with the default _minDays of 5,
    // no greeting shows.
    Init();
    ShowWelcomBackView();
    for (;;) {
        co_await RealSeconds(kInUseMarkInterval);
        if (IsCounting())
            MarkActive();
    }
}

void WelcomeBackManager::LoadData() {
    // Until this is set IsCounting is false, so a pause before the first load cannot overwrite the
    // stored date and wipe out the absence.
    _isLoaded = true;
    if (const auto stored = LoadStoredRecord<CurrentWelcomeBackData>(_prefsKey))
        _localData = *stored;
    else
        MarkActive();
}

void WelcomeBackManager::SaveData() const {
    Prefs().SetString(_prefsKey, Utility::SerializePlainRecord(_localData));
}

// Every caller waits for the clock (IsCounting, CheckWhenHomeIsQuiet), so an absence is never measured from
// the device's calendar.
void WelcomeBackManager::MarkActive() {
    _localData.lastActiveDate = CustomTimer::GetCurrentTime().value().ToString();
    SaveData();
}

// Both moments are cut to their dates, so midnights are counted: leaving at 23:50 and returning at
// 00:10 gives 1. A date that does not parse is taken as now and gives 0.
double WelcomeBackManager::GetDays() const {
    const DateTime now = CustomTimer::GetCurrentTime().value();
    return (now.GetDate() - DateTime::Parse(_localData.lastActiveDate).value_or(now).GetDate())
        .GetTotalDays();
}

void WelcomeBackManager::ShowWelcomBackView() {
    const double days = GetDays();
    if (days < _minDays)
        return MarkActive();
    // The old date is kept here. If the app is killed while rewards are pending, the next launch
    // measures the absence from the same day and greets again.
    GenerateWelcomBackRewardItems(days);
    InScene<WelcomeBackView>().Show();
}

void WelcomeBackManager::GenerateWelcomBackRewardItems(double days) {
    // Rows of an earlier greeting go first, so that a repeated run leaves no doubles. A row that
    // is already gone is skipped.
    for (const Ref<WelcomeReward>& row : std::exchange(welcomeRewardList, {})) {
        if (row)
            Destroy(row.Get());
    }
    _rewardDataList.clear();
    for (const ComponentId& rewardId : _rewardIds)
        GenerateReward(days, rewardId);
}

void WelcomeBackManager::GenerateReward(double days, const ComponentId& rewardId) {
    const WelcomeRewardData& entry = welcomRewardSO.GetRewardData(rewardId);
    // The days are capped before they are multiplied: with _maxDays at 15 and a multiplyer of 10,
    // 7 days give 70 and 40 days give 150.
    const int amount = static_cast<int>(std::min<double>(days, _maxDays) * entry.multiplyer);
    auto& view = InScene<WelcomeBackView>();
    WelcomeReward& row = Instantiate(view.welcomeRewardTemplate, *view._contentRectTransform);
    row.GetNode().SetName(rewardId.stringId);
    row.SetRewardData(entry.rewardName, Wallet().rewardSpriteDataSO.GetSprite(rewardId),
                      std::to_string(amount));
    // Both lists grow together, because OnCollect pairs a reward with its row by index.
    welcomeRewardList.emplace_back(row);
    _rewardDataList.push_back({rewardId, amount});
}

void WelcomeBackManager::OnCollect() {
    // The rewards are taken out before anything is granted, so a second press finds an empty list
    // and grants nothing.
    const std::vector<RewardData> rewards = std::exchange(_rewardDataList, {});
    MarkActive();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        Wallet().Grant(rewards[i]);
        InScene<FxItemFactory>().PlayCurrencyCollectAnimation(
            rewards[i], welcomeRewardList[i]->GetNode().GetWorldPosition());
    }
    // The rows stay in welcomeRewardList until the next greeting destroys them.
    InScene<WelcomeBackView>().Hide();
}

}  // namespace Zuvo::WelcomeBack
