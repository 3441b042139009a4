/*
 * Runs the launch as one task whose steps are awaited in turn, with the bar moved on between them.
 * If the terms are shown first, nothing more happens until StartLoading is called. After the home
 * scene has loaded, the task still waits for ConnectionManager::IsReadyToLoadGame to be set from
 * outside this class.
 */
#include "screens/loading/loading_manager.h"

#include <fmt/format.h>

#include "core/device.h"
#include "core/lookup.h"
#include "core/shell/loading_percentage.h"
#include "core/time/custom_timer.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "online/connection/connection_manager.h"
#include "platform/system.h"
#include "screens/common/language_selection_view.h"
#include "screens/popups/terms_and_condition_view.h"
#include "screens/tutorials/tutorial_manager.h"
#include "services/config/application_update.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kFrameRate = 60;
constexpr int kServerTimeTries = 2;
constexpr float kBeforeLanguageSeconds = 0.4f;
constexpr float kBeforeBarSeconds = 0.2f;
constexpr float kLongestServicesWait = 3;
constexpr float kBeforeFullSeconds = 0.1f;
constexpr float kAfterFullSeconds = 0.3f;

void LogStep(const char* step) {
    Log::Info(fmt::format("{}{}", step, static_cast<float>(Time::Now())));
}

}  // namespace

void LoadingManager::OnStart() {
    // Asks early, so that the answer may be there before the sequence needs it. DoLoadScene awaits
    // the same fetch again, which returns at once when the clock is set.
    GetDateTime();
    Device().system.SetTargetFrameRate(kFrameRate);
    if (termsAndConditionView->CanShow())
        termsAndConditionView->ShowView();
    else
        StartLoading();
}

void LoadingManager::StartLoading() {
    // A second call does nothing, so the sequence runs once per manager.
    if (!std::exchange(_isLoading, true))
        StartTask(DoLoadScene(Constants::HOME_SCENE));
}

// The name is taken by value because the coroutine outlives the call; a reference could dangle
// after the first wait.
Task LoadingManager::DoLoadScene(std::string sceneName) {
    const Ref<LoadingPercentage> bar = panelLoadingPercentageView;
    co_await OfferLanguage();

    *ConnectionManager::IsReadyToLoadGame = false;
    bar->StartLoadAnimation();
    LogStep("Started===");
    co_await WaitForUpdateGate();
    LogStep("canStartGame---");
    co_await NextFrame();

    bar->SetProgress(30);
    co_await FetchServerTime();
    LogStep("DateTime---");

    bar->SetProgress(40);
    Scenes::Load(sceneName);
    while (Scenes::IsLoading())
        co_await NextFrame();
    LogStep("SceneLoad Complete---");
    bar->SetProgress(50);
    co_await NextFrame();

    // There is no time limit here. The flag was cleared before the scene load, so a value left
    // from earlier cannot end the wait.
    while (!*ConnectionManager::IsReadyToLoadGame)
        co_await NextFrame();
    LogStep("IsReadyToLoadGame---");
    bar->SetProgress(70);
    co_await RealSeconds(kBeforeFullSeconds);
    bar->SetProgress(LoadingPercentage::kFull);
    co_await RealSeconds(kAfterFullSeconds);

    // If another scene has become active meanwhile, the tutorial check is skipped, yet the flow
    // still counts as done.
    if (Scenes::GetActiveName() == Constants::HOME_SCENE)
        FindObjectFromLibrary<TutorialManager>()->CheckForTutorial();
    _isDone = true;
    LogStep("End---");
}

Task LoadingManager::OfferLanguage() {
    if (LanguageSelectionView::CanShow()) {
        co_await RealSeconds(kBeforeLanguageSeconds);
        FindObjectFromLibrary<LanguageSelectionView>()->ShowView();
        // The view counts as answered once CanShow turns false.
        while (LanguageSelectionView::CanShow())
            co_await NextFrame();
    }
    co_await RealSeconds(kBeforeBarSeconds);
}

Task LoadingManager::WaitForUpdateGate() {
    // Running out of patience does not open the gate: it only has the stored record judged, and
    // canStartGame still decides.
    const double patienceEnds = Time::RealNow() + kLongestServicesWait;
    while (!ApplicationUpdateManager::canStartGame()) {
        // An empty text has the gate judge by the stored record.
        if (Time::RealNow() >= patienceEnds && !InLoading<ApplicationUpdateManager>().HasDecided())
            InLoading<ApplicationUpdateConfig>().Init("");
        co_await NextFrame();
    }
}

void LoadingManager::GetDateTime() {
    StartTask(FetchServerTime());
}

// Ends normally even when both tries fail, so loading goes on with the clock unset.
Task LoadingManager::FetchServerTime() {
    for (int tries = 0; tries < kServerTimeTries && !CustomTimer::GetCurrentTime(); ++tries) {
        const platform::HttpRequest request =
            Device().http.Send(platform::HttpMethod::Head, _URL, _timeOutInSeconds);
        // Two fetches may run at once, so each stops waiting as soon as the clock is set, and
        // checks again below before setting it.
        while (!request->IsDone() && !CustomTimer::GetCurrentTime())
            co_await NextFrame();
        if (request->result == platform::HttpResult::Success && !CustomTimer::GetCurrentTime()) {
            SetLastCheckTime(request->headers);
            co_return;
        }
    }
}

void LoadingManager::SetLastCheckTime(const platform::HttpHeaders& headers) {
    CustomTimer::SetFromHeaders(headers);
}

}  // namespace Zuvo::Dadova
