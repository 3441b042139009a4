/*
 * Keeps the player's vibration switch in the preferences, where just a stored 1 means on, and asks
 * it before each vibration.
 */
#include "core/vibrator.h"

#include "core/device.h"
#include "platform/system.h"

namespace Zuvo {

namespace {
constexpr const char* kSwitchKey = "Vibrate";
}

bool Vibrator::GetIsVibrateOn() {
    return Prefs().GetInt(kSwitchKey) == 1;
}

void Vibrator::SetIsVibrateOn(bool on) {
    Prefs().SetInt(kSwitchKey, on);
}

void Vibrator::Vibrate(std::int64_t milliseconds) {
    if (GetIsVibrateOn())
        Device().vibration.Vibrate(milliseconds);
}

// Ignores the switch, so a vibration that is already running can be stopped after the player turns
// it off.
void Vibrator::Cancel() {
    Device().vibration.Cancel();
}

}  // namespace Zuvo
