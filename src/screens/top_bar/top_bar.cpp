/*
 * Shows or hides the three counters, with or without the bar's animations. Hiding them all with
 * animation is put off until the bar has had time to move out.
 */
#include "screens/top_bar/top_bar.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "screens/popups/setting_popup.h"

namespace Zuvo::Dadova {
namespace {

constexpr double kHideDelay = 0.1;

}  // namespace

void TopBar::OnStart() {
    animator->Play(inAnimationID);
}

void TopBar::SetTopBar(bool isXpVisible, bool isCoinVisible, bool isGemVisible, bool isPlayAnim) {
    if (isPlayAnim) {
        // Drops a pending WaitAndHide, which would otherwise hide the counters that this call is
        // about to show.
        StopAllTasks();
        if (!isXpVisible && !isCoinVisible && !isGemVisible) {
            animator->Play(outAnimationID);
            StartTask(WaitAndHide());
            // The counters stay on for now, so that there is something to see moving out.
            return;
        }
        // A bar already showing in full does not play its entrance again.
        if (std::ranges::any_of(_baseUIHolders,
                                [](const auto& holder) { return !holder->GetNode().IsActiveSelf(); }))
            animator->Play(inAnimationID);
    }
    ShowHolders(isXpVisible, isCoinVisible, isGemVisible);
}

void TopBar::ShowHolders(bool xp, bool coin, bool gem) {
    _baseUIHolders.at(0)->GetNode().SetActive(xp);
    _baseUIHolders.at(1)->GetNode().SetActive(coin);
    _baseUIHolders.at(2)->GetNode().SetActive(gem);
}

Task TopBar::WaitAndHide() {
    co_await RealSeconds(kHideDelay);
    ShowHolders(false, false, false);
}

void TopBar::OnSettingButtonClick() {
    FindObjectFromLibrary<SettingPopup>()->ShowView();
}

}  // namespace Zuvo::Dadova
