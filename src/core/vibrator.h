#pragma once

#include <cstdint>

namespace Zuvo {

// The device's vibration, behind the player's switch.
class Vibrator {
public:
    static bool GetIsVibrateOn();
    static void SetIsVibrateOn(bool on);
    static void Vibrate(std::int64_t milliseconds);
    static void Cancel();
    static bool IsAndroid() { return true; }
};

}  // namespace Zuvo
