/*
 * Swaps pictures when another button is chosen and shifts the selector against the pager's
 * movement.
 */
#include "screens/home/bottom_button_animation.h"

#include "engine/ui/image.h"

namespace Zuvo::Plinket {
namespace {

constexpr float kSmallestShare = 0.9f, kSelectorShare = 0.2f;

}  // namespace

void BottomButtonAnimation::OnCreate() {
    buttonMinSize = kSmallestShare * buttonDefaultSize;
}

void BottomButtonAnimation::StartButtonMoveAniamtion(int index) {
    // Choosing the current button again would hide its picture and then bring it back, so it is
    // ignored.
    if (index == currentIndex)
        return;
    previousButtonIndex = std::exchange(currentIndex, index);
    StartTask(Swap(index));
}

Task BottomButtonAnimation::Swap(int index) {
    co_await NextFrame();
    images.at(index)->SetActive(false);
    co_await Seconds(animationTime);
    images.at(previousButtonIndex)->SetActive(true);
}

void BottomButtonAnimation::OnMove(Vec3 point) {
    // A movement of 1080 to the right puts the selector at -216.
    imageButtonSelect->GetNode().SetPosition({-kSelectorShare * point.x, 0});
}

}  // namespace Zuvo::Plinket
