/*
 * Runs a tutorial as a stored index into a list of steps. RunCurrentStep starts the step at that
 * index and passes it OnStepEnd as the action to call on completion. The base OnStepEnd only
 * reports to analytics, so moving the index on and running the next step is up to the overrides.
 */
#include "screens/tutorials/base_tutorial.h"

#include "core/device.h"
#include "core/lookup.h"
#include "inventory/xp/xp_handler.h"
#include "screens/tutorials/tutorial_manager.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::Dadova {

void BaseTutorialStep::EndStep() {
    // Taken out before it runs, because the action may start further steps and a repeated call
    // must find nothing left.
    if (const Action completed = std::exchange(onStepCompleteAction, nullptr))
        completed();
}

Task BaseTutorialStep::WaitAndStartStep(Action) {
    co_await NextFrame();
}

int BaseTutorial::GetCurrentTutorialStepIndex() const {
    return std::max(0, Prefs().GetInt(currentTutorialStepIndexKey + tutorialId));
}

void BaseTutorial::SetCurrentTutorialStepIndex(int index) {
    Prefs().SetInt(currentTutorialStepIndexKey + tutorialId, index);
}

void BaseTutorial::StartTutorial() {
    InHome<TutorialManager>().isTutorialRunning = true;
}

void BaseTutorial::OnStepEnd() {
    InLoading<Analytics::GamePlayAnalyticsHandler>().TutorialInfo(tutorialName,
                                                                  GetCurrentTutorialStepIndex());
}

void BaseTutorial::EndTutorial() {
    InHome<TutorialManager>().isTutorialRunning = false;
    InHome<XPSystem::XPHandler>().OfferReward();
}

void BaseTutorial::RunCurrentStep() {
    const int index = GetCurrentTutorialStepIndex();
    // With three steps, index 2 starts the last one and 3 or more ends the tutorial.
    if (index >= std::ssize(tutorialSteps))
        return EndTutorial();
    tutorialSteps[index]->StartStep(Bind(*this, &BaseTutorial::OnStepEnd));
}

}  // namespace Zuvo::Dadova
