/*
 * Fills a reward row and opens or closes the greeting, with the coin and gem counters raised for
 * as long as it shows.
 */
#include "events/welcome_back/welcome_back_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/counters.h"

namespace Zuvo::WelcomeBack {

void WelcomeReward::SetRewardData(const std::string& title, Sprite sprite, const std::string& amount) {
    _rewardTitle->SetTerm(title);
    _rewardImage->SetSprite(sprite);
    _rewardAmount->SetText(amount);
}

void WelcomeBackView::Show() {
    ShowView();
    Counters::ShowCoinsAndGemsAbove();
}

// Undoes Show in reverse order, the counters before the view.
void WelcomeBackView::Hide() {
    Counters::Restore();
    HideView();
}

}  // namespace Zuvo::WelcomeBack
