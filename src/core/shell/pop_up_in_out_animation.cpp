/*
 * Runs a popup's show and hide transitions as tasks that scale the panels one after another while
 * the background and the canvas group fade. Starting either one stops the other's tasks, so they
 * do not fight over the same scale and alpha. Taps are blocked from the start of a transition
 * until its panel task lets them through. Direction also serves as the index into the timing
 * pairs: In reads x and Out reads y.
 */
#include "core/shell/pop_up_in_out_animation.h"

#include "engine/animation/tween.h"
#include "engine/core/node.h"

namespace Zuvo {

void PopUpInOutAnimation::OnShowView(Action onShowAnimationComplete) {
    StopAllTasks();
    // Actions waiting for a hide that is cut off here are dropped, or they would run after a later
    // hide.
    _onHidden.clear();
    // Poses everything as hidden at once, so the popup is not drawn at full size before its tasks
    // begin.
    InitPopup();
    BlockInput(true);
    StartTask(FadeBackground(In));
    StartTask(ShowPanels(std::move(onShowAnimationComplete)));
}

void PopUpInOutAnimation::OnHideView(Action onHideAnimationComplete) {
    if (!GetNode().IsActiveInHierarchy())
        return;
    if (onHideAnimationComplete)
        _onHidden.push_back(std::move(onHideAnimationComplete));
    // A second request during a hide only adds its action; the transition does not start over.
    if (IsHiding())
        return;
    StopAllTasks();
    BlockInput(true);
    _hide = StartTask(HidePanels());
}

void PopUpInOutAnimation::OnHideViewWithoutFX(const Action& onHideAnimationComplete) {
    for (const Ref<Node>& panel : _objects)
        panel->SetActive(false);
    if (onHideAnimationComplete)
        onHideAnimationComplete();
}

void PopUpInOutAnimation::InitPopup() {
    PoseBackground(In, 0);
    for (const Ref<Node>& panel : _objects)
        PosePanel(*panel, In, 0);
}

void PopUpInOutAnimation::BlockInput(bool state) {
    if (_tapBlockerImage)
        _tapBlockerImage->GetNode().SetActive(state);
}

// With the default timing, three panels start at 0, 0.08 and 0.16 seconds. Taps return a frame
// after 0.24, while the last panel is still settling.
Task PopUpInOutAnimation::ShowPanels(Action onComplete) {
    _popUpCanvasGroup->SetInteractable(false);
    for (const Ref<Node>& panel : _objects) {
        panel->SetActive(true);
        StartTask(ScalePanel(panel, In));
        co_await RealSeconds(_popUpAnimationDataSO.interval[In]);
    }
    co_await NextFrame();
    _popUpCanvasGroup->SetInteractable(true);
    BlockInput(false);
    if (onComplete)
        onComplete();
}

Task PopUpInOutAnimation::HidePanels() {
    const PopUpAnimationDataSO& data = _popUpAnimationDataSO;
    _popUpCanvasGroup->SetInteractable(false);
    // Goes backward, so the panel shown last leaves first. The first panel is not waited for here,
    // and the fade starts along with it.
    for (std::size_t i = _objects.size(); i-- > 0;) {
        StartTask(ScalePanel(_objects[i], Out));
        if (i > 0)
            co_await RealSeconds(data.interval[Out]);
    }
    StartTask(FadeBackground(Out));
    co_await RealSeconds(data.interval[Out] + data.speed[Out]);
    BlockInput(false);
    // The list is emptied before the actions run, so one that shows or hides the popup again
    // cannot change the list being walked.
    for (const Action& action : std::exchange(_onHidden, {}))
        action();
}

// Takes its own Ref, because the task goes on after the call that started it has returned.
Task PopUpInOutAnimation::ScalePanel(Ref<Node> panel, Direction direction) {
    for (Tween tween(_popUpAnimationDataSO.speed[direction], true); tween.Next(); co_await NextFrame())
        PosePanel(*panel, direction, tween.GetProgress());
}

Task PopUpInOutAnimation::FadeBackground(Direction direction) {
    for (Tween tween(_popUpAnimationDataSO.bgSpeed[direction], true); tween.Next(); co_await NextFrame())
        PoseBackground(direction, tween.GetProgress());
}

void PopUpInOutAnimation::PosePanel(Node& panel, Direction direction, float progress) const {
    const PopUpAnimationDataSO& data = _popUpAnimationDataSO;
    const Vec2 hidden = data.startScale, shown = data.endScale;
    // Share is 0 when hidden and 1 when shown. On the way out, a curve value of 0.25 gives a share
    // of 0.75, which by default is a scale of 0.6 + 0.4 * 0.75 = 0.9.
    const Vec2 share = direction == In
                           ? Vec2{data.xInCurve.Evaluate(progress), data.yInCurve.Evaluate(progress)}
                           : 1.f - Vec2{data.xOutCurve.Evaluate(progress), data.yOutCurve.Evaluate(progress)};
    panel.SetScale(hidden + (shown - hidden) * share);
}

void PopUpInOutAnimation::PoseBackground(Direction direction, float progress) const {
    const PopUpAnimationDataSO& data = _popUpAnimationDataSO;
    if (_blackBG)
        _blackBG->SetColor(data.bgColor.Evaluate(direction == In ? progress : 1 - progress));
    // At the default speed of 2 the alpha is done at half the progress: 0.25 gives a fade of 0.5,
    // and 0.5 or more gives 1.
    const float fade = Clamp01(progress * data.canvasAlphaFadeSpeed);
    _popUpCanvasGroup->SetAlpha(
        Lerp(data.canvasAlpha.x, data.canvasAlpha.y, direction == In ? fade : 1 - fade));
}

}  // namespace Zuvo
