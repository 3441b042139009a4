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
    // Reported the moment it is earned, not with the close: a game closed on this card keeps what the ad
    // paid.
    if (const auto earned = std::exchange(_viewing.watchedToEnd, {}))
        earned();
}

void AdCardView::HideView() {
    const platform::AdViewing viewing = std::exchange(_viewing, {});
    if (viewing.closed)
        viewing.closed();
    BaseView::HideView();
}

}  // namespace Zuvo::Dadova::Plugins
