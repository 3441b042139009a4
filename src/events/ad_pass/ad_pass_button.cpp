/*
 * Shows the home button's countdown while the pass has no steps left, and opens the pass on a
 * click.
 */
#include "events/ad_pass/ad_pass_button.h"

#include "engine/ui/text.h"
#include "events/ad_pass/ad_pass_manager.h"
#include "events/ad_pass/ad_pass_view.h"
#include "events/countdown.h"
#include "screens/common/open_view.h"

namespace Zuvo::AdPass {

void AdPassButton::OnButtonClicked() {
    ClickAndShow<AdPassView>();
}

void AdPassButton::SetTimerSceneObject() {
    const bool isUsedUp = InHome<AdPassManager>().GetRewardsCount() <= 0;
    timerSceneObject->SetActive(isUsedUp);
    // Stopped before any new start, because OnEnable and the manager's RefreshViews both come here
    // and must not leave two countdowns running.
    StopTask(_countdown);
    if (isUsedUp && IsActiveAndEnabled())
        _countdown = StartTask(CountDown());
}

// Until the manager's reset stops it.
Task AdPassButton::CountDown() {
    for (;; co_await RealSeconds(kCountdownTick))
        ShowCountdown(*timerText, AdPassManager::GetTimeToReset(), GetClockText, {.isSmall = true});
}

}  // namespace Zuvo::AdPass
