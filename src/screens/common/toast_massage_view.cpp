/*
 * Shows a short message that fades in, stays and fades out in a single task. _progress, from 0
 * hidden to 1 shown, outlives that task, so a new message can go on from the current colour.
 */
#include "screens/common/toast_massage_view.h"

#include "engine/core/node.h"
#include "engine/core/time.h"

namespace Zuvo::Dadova {

void ToastMassageView::ShowView(const std::string& term, Caption value1, Caption value2, Caption value3) {
    msgText->SetTerm(term);
    msgText->SetParam("VALUE_1", std::move(value1));
    msgText->SetParam("VALUE_2", std::move(value2));
    msgText->SetParam("VALUE_3", std::move(value3));
    StartFade();
}

void ToastMassageView::ShowViewWithoutLocalize(const std::string& text) {
    msgText->SetPlainText(text);
    StartFade();
}

// A message that replaces another takes over its fade, and then stays for its own full time.
void ToastMassageView::StartFade() {
    if (!_fade)
        _progress = 0;
    // The old task must end first, or two fades would both move _progress. Taken over at 0.6, the
    // fade-in needs only 0.4 of inAnimationTime.
    StopTask(_fade);
    GetNode().SetActive(true);
    _fade = StartTask(Fade());
}

Task ToastMassageView::Fade() {
    // The pose comes before the wait, so the first frame already has its new colour.
    do {
        Pose(_progress + Time::Delta() / inAnimationTime);
        co_await NextFrame();
    } while (_progress < 1);
    co_await Seconds(waitAfterInAnimation);
    do {
        Pose(_progress - Time::Delta() / outAnimationTime);
        co_await NextFrame();
    } while (_progress > 0);
    GetNode().SetActive(false);
}

void ToastMassageView::Pose(float progress) {
    // Clamping makes the steps end at exactly 1 or 0, the values at which the loops in Fade stop.
    _progress = Clamp01(progress);
    bg->SetColor(colorGradient.Evaluate(_progress));
    msgText->SetColor(colorGradient.Evaluate(_progress));
}

}  // namespace Zuvo::Dadova
