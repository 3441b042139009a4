/*
 * Moves a loading bar toward a target over a few frames and hides it once it has been full for a
 * moment. A new target stops the running move and starts from the value on screen, so the bar does
 * not jump.
 */
#include "core/shell/loading_percentage.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/node.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kHoldSeconds = 0.2f;
constexpr int kFirstStep = 10;

}  // namespace

void LoadingPercentage::SetProgress(int value) {
    if (GetNode().IsActiveSelf() && value > progress)
        SetTargetProgress(value);
}

void LoadingPercentage::SetTargetProgress(int value) {
    StopTask(routine);
    routine = StartTask(DoSetTargetProgress(value));
}

Task LoadingPercentage::DoSetTargetProgress(int target) {
    const int start = progress;
    for (Tween tween(kMoveSeconds, true); tween.Next(); co_await NextFrame())
        Show(static_cast<int>(std::ceil(Lerp<float>(start, target, tween.GetProgress()))));
    // Rounding up shows movement early: from 0 to 10, a progress of 0.05 gives 0.5 and shows 1.
    // The hold lets the reached value be seen before a full bar vanishes.
    co_await Seconds(kHoldSeconds);
    if (target == kFull)
        StartReveseLoadAnimation();
}

void LoadingPercentage::Show(int value) {
    progress = value;
    imageProgressFill->Fill(static_cast<float>(value) / kFull);
}

void LoadingPercentage::ShowView() {
    GetNode().SetActive(true);
}

void LoadingPercentage::HideView() {
    GetNode().SetActive(false);
}

void LoadingPercentage::ResetSlider() {
    Show(0);
}

void LoadingPercentage::StartLoadAnimation() {
    // The node must be active first, since SetProgress ignores an inactive one.
    ShowView();
    SetProgress(kFirstStep);
}

void LoadingPercentage::StartReveseLoadAnimation() {
    // Back to 0, or SetProgress would refuse the first step of the next load.
    ResetSlider();
    HideView();
}

}  // namespace Zuvo::Dadova
