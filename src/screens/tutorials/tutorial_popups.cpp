/*
 * Drives a popup button, a fading toast and a bobbing hand; the toast runs as a task, the hand
 * moves on each update.
 */
#include "screens/tutorials/tutorial_popups.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zuvo::Dadova {

void TutorialPopup::OnButtonClick() {
    // The action runs before the popup hides; without one, the click just hides it.
    if (tutorialViewData && tutorialViewData->OnPerformAction)
        tutorialViewData->OnPerformAction();
    HideView();
}

void TutorialToastMassageView::ShowView(int textIndex) {
    for (int i = 0; i < std::ssize(textList); ++i)
        textList[i]->SetActive(i == textIndex);
    GetNode().SetActive(true);
    // An earlier fade must end first, or it would switch the node off in the middle of the new
    // message.
    StopAllTasks();
    StartTask(Fade());
}

Task TutorialToastMassageView::Fade() {
    for (Tween tween(inAnimationTime); tween.Next(); co_await NextFrame())
        Pose(tween.GetProgress());
    co_await Seconds(waitAfterInAnimation);
    for (Tween tween(outAnimationTime); tween.Next(); co_await NextFrame())
        Pose(1 - tween.GetProgress());
    GetNode().SetActive(false);
}

void TutorialToastMassageView::Pose(float progress) {
    bg->SetColor(colorGradient.Evaluate(progress));
    msgText->SetColor(colorGradient.Evaluate(progress));
}

void UpDown::OnUpdate() {
    // A triangle wave: with speed 1 and delta 2, phases 0, 2 and 3 give heights of offSet, offSet
    // + 2 and offSet + 1.
    const float phase = static_cast<float>(std::fmod(Time::Now() * speed, 2 * delta));
    GetNode().SetPosition({GetNode().GetPosition().x, offSet + delta - std::abs(phase - delta)});
}

}  // namespace Zuvo::Dadova
