/*
 * Leads the player through taps on real controls of Home. Each step waits for its control to be
 * ready, then hands the overlay both the control's click and its own end. A finished step stores
 * the next index and runs that step, while a dismissed overlay leads to Abandon, which marks the
 * whole tutorial as done.
 */
#include "screens/tutorials/home_tutorial.h"

#include "core/lookup.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"

namespace Zuvo::Dadova {
namespace {

// A control that has not come by then never will, and the tutorial gives up.
constexpr double kPatience = 4;

bool IsReady(const Ref<Button>& control) {
    return control && control->IsActiveAndEnabled() && control->IsInteractable();
}

}  // namespace

void HomeTutorialStep::StartStep(Action action) {
    if (prepare)
        prepare();
    homeTutorialData.OnPerformAction = Bind(*this, &HomeTutorialStep::EndStep);
    StartTask(WaitAndStartStep(std::move(action)));
}

Task HomeTutorialStep::WaitAndStartStep(Action action) {
    const Ref<HomeTutorialView> view = FindObjectFromLibrary<HomeTutorialView>();
    co_await RealSeconds(waitForStartStep);
    // Looks the control up anew each frame and goes on as soon as it is ready, or after four
    // seconds at the latest.
    for (const double end = Time::Now() + kPatience; view && !IsReady(findControl()) && Time::Now() < end;)
        co_await NextFrame();
    if (!view)
        co_return;
    const Ref<Button> control = findControl();
    if (!IsReady(control))
        co_return view->OnBack();

    // Set only once the control is ready, so that an earlier EndStep has no action to complete.
    onStepCompleteAction = std::move(action);
    homeTutorialData.highLightTransform = control->GetNode();
    homeTutorialData.onClickEvent = Guard(*control, [control] { control->onClick.Raise(); });
    view->ShowView(homeTutorialData);
}

void HomeTutorialStep::EndStep() {
    // Must come before the base call, which may start the next step or end the tutorial.
    InScene<HomeTutorialView>().ResetView();
    BaseTutorialStep::EndStep();
}

}  // namespace Zuvo::Dadova

using namespace Zuvo;
using namespace Zuvo::Dadova;

void HomeTutorial::StartTutorial() {
    BaseTutorial::StartTutorial();
    // Any progress at all, part-way or complete, ends the tutorial here, which also takes back the
    // running flag set above.
    if (GetCurrentTutorialStepIndex() != 0)
        return EndTutorial();
    RunCurrentStep();
    // Up from the start and between the steps, so that no stray tap leads away from the next control.
    auto& view = InScene<HomeTutorialView>();
    view.onDismissed = Bind(*this, &HomeTutorial::Abandon);
    view.GetNode().SetActive(true);
    view.AddInBackList();
}

void HomeTutorial::OnStepEnd() {
    BaseTutorial::OnStepEnd();
    SetCurrentTutorialStepIndex(GetCurrentTutorialStepIndex() + 1);
    RunCurrentStep();
}

void HomeTutorial::EndTutorial() {
    BaseTutorial::EndTutorial();
    for (const auto& step : tutorialSteps)
        step->StopAllTasks();
    auto& view = InScene<HomeTutorialView>();
    // Cleared before hiding, so that a dismissal from here on cannot reach Abandon and end the
    // tutorial twice.
    view.onDismissed = nullptr;
    view.HideView();
}

void HomeTutorial::Abandon() {
    // With three steps this stores 3, which StartTutorial no longer takes for a fresh start.
    SetCurrentTutorialStepIndex(static_cast<int>(tutorialSteps.size()));
    EndTutorial();
}
