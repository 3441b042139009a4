/*
 * Runs the countdown to the free entry on the home button, starting afresh whenever the button is
 * enabled.
 */
#include "events/fortune/hot_plate_button.h"

#include "engine/ui/text.h"
#include "events/countdown.h"
#include "events/fortune/hot_reward.h"
#include "screens/home/home_view.h"

#include "core/lookup.h"

namespace Zuvo::FortuneRoom {

void HotPlateButton::SetTimerParentSceneObject() {
    _timerSceneObject->SetActive(!IsFreeEntryAvailable());
    // Enabling can come again while a countdown runs; stopping the old one leaves a single task
    // writing the text.
    StopTask(_timerCo);
    _timerCo = StartTask(CountDown());
}

Task HotPlateButton::CountDown() {
    while (!IsFreeEntryAvailable()) {
        ShowCountdown(*_timerText, Room().GetTimeToFreeEntry(), GetClockText, {.isSmall = true});
        co_await RealSeconds(kCountdownTick);
    }
    // Reached straight away, without a tick, when the entry is already free.
    Room().ResetPaidEntries();
    _timerSceneObject->SetActive(false);
    InScene<Dadova::HomeView>().SetFortuneRoomNotificationIcon();
}

void HotPlateButton::OnButtonClicked() {
    InScene<Dadova::HomeView>().OnHotplateButtonClick();
}

bool HotPlateButton::IsFreeEntryAvailable() const {
    return Room().IsFortuneRoomAvailable();
}

}  // namespace Zuvo::FortuneRoom
