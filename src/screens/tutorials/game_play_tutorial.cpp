/*
 * Plays the scripted match step by step, either from step 0 or from the last checkpoint. Each
 * finished step comes back through OnStepEnd, which stores the next index and runs that step. Past
 * the last step the tutorial waits and then leaves for Home; a skip leaves by the same route, but
 * starts no further tutorial there.
 */
#include "screens/tutorials/game_play_tutorial.h"

#include "core/lookup.h"
#include "core/shell/scene_handler.h"
#include "core/wallet/data_manager.h"
#include "match/lookup.h"
#include "match/seats/player_manager.h"
#include "screens/match/movement_fx.h"
#include "screens/tutorials/game_play_tutorial_step.h"
#include "screens/tutorials/game_play_tutorial_view.h"
#include "screens/tutorials/tutorial_manager.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::Dadova {

void GamePlayTutorial::StartTutorial() {
    SetCurrentTutorialStepIndex(0);
    OnLoadTutorialScene();
}

void GamePlayTutorial::ResumeTutorial() {
    MoveToLastCheckPoint();
    OnLoadTutorialScene();
}

void GamePlayTutorial::OnLoadTutorialScene() {
    InScene<GamePlayTutorialView>().ShowView();
    RunCurrentStep();
}

void GamePlayTutorial::MoveToLastCheckPoint() {
    int index = GetCurrentTutorialStepIndex();
    // A finished run keeps its index, so RunCurrentStep goes straight to EndTutorial.
    if (index >= std::ssize(tutorialSteps))
        return;
    // With checkpoints at 0 and 3, a stored 5 goes to 4 and then 3. Step 0 ends the search even if
    // it is not marked.
    while (index > 0 && !tutorialSteps[index]->isCheckPoint)
        SetCurrentTutorialStepIndex(--index);
}

void GamePlayTutorial::OnStepEnd() {
    // Comes first because the report reads the stored index, which must still be that of the step
    // just finished.
    BaseTutorial::OnStepEnd();
    Log::Info("OnStepEnd");
    SetCurrentTutorialStepIndex(GetCurrentTutorialStepIndex() + 1);
    RunCurrentStep();
}

const Node* GamePlayTutorial::GetNextPointedCell() const {
    for (int index = GetCurrentTutorialStepIndex(); index < std::ssize(tutorialSteps); ++index) {
        const auto* step = dynamic_cast<const GamePlayTutorialStep*>(tutorialSteps[index].Get());
        if (step && step->tutorialData.movePawnStep)
            return step->tutorialData.cellTransform.Get();
    }
    return nullptr;
}

Task GamePlayTutorial::WaitAndEnd() {
    co_await RealSeconds(waitTimeForEndTutorial);
    LeaveForHome([] { InHome<TutorialManager>().StartTutorial(TutorialManager::kFirstPublicMatch); });
}

void GamePlayTutorial::OnSkipTutorial() {
    InLoading<Analytics::GamePlayAnalyticsHandler>().TutorialSkipped(GetCurrentTutorialStepIndex());
    // At once, so that closing the app on the way to Home does not bring the first match back.
    InHome<TutorialManager>().OnTutorialSkip();
    LeaveForHome({});
}

void GamePlayTutorial::LeaveForHome(Action onArrival) {
    // Pending waits must not fire once the player is leaving: WaitAndEnd would leave a second
    // time, and a step could still lay out its board.
    StopAllTasks();
    for (const auto& step : tutorialSteps)
        step->StopAllTasks();
    InScene<GamePlayTutorialView>().HideView();
    InScene<MovementFX>().StopAllMovement();
    // Dice that were still rolling would save the match again.
    InScene<PlayerManager>().Halt();
    // The script's board, which must not be taken for a pass-and-play match that resumes.
    ForgetResumedMatch();
    InHome<SceneHandler>().LoadSceneAsync(Constants::HOME_SCENE, [onArrival] {
        InHome<TutorialManager>().OnEndAnyTutorial();
        if (onArrival)
            onArrival();
    });
}

}  // namespace Zuvo::Dadova
