#include "services/ads/ad_card_view.h"

#include <cmath>

#include "engine/animation/tween.h"

namespace Zuvo::Dadova::Plugins {

bool AdCardView::Present(platform::AdViewing viewing) {
    if (GetNode().IsActiveSelf())
        return false;
    _viewing = std::move(viewing);
    ShowView();
    StartTask(Run());
    return true;
}

// On the frame clock, which stands still while the game is minimised.
Task AdCardView::Run() {
    waitingGroup->SetActive(true);
    earnedGroup->SetActive(false);
    for (Tween tween(kLengthSeconds); tween.Next(); co_await NextFrame()) {
        const float left = 1 - tween.GetProgress();
        countdownText->SetNumber(static_cast<int>(std::ceil(left * kLengthSeconds)));
        countdownRing->SetFillAmount(left);
    }
    waitingGroup->SetActive(false);
    earnedGroup->SetActive(true);
}

// The reward is reported with the close, so that the player is there to see it arrive.
void AdCardView::HideView() {
    const platform::AdViewing viewing = std::exchange(_viewing, {});
    if (viewing.watchedToEnd && earnedGroup->IsActiveSelf())
        viewing.watchedToEnd();
    if (viewing.closed)
        viewing.closed();
    BaseView::HideView();
}

}  // namespace Zuvo::Dadova::Plugins
