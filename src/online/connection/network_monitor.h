#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"

namespace Zuvo::Plinket {

// Shows the round trip to the room service as a number and as signal bars.
class NetworkMonitor : public Component {
public:
    Ref<Image> networkImage;
    Ref<Text> pingText;
    Sprite Green, Yellow, Orange, Red, Empty;
    // The upper ends of the bands, in milliseconds.
    int excellentPing = 60;
    int goodPing = 160;
    int mediumPing = 400;
    int poorPing = 900;

    void SetPingImage(float ping);

    void OnEnable() override { _watch = StartTask(Watch()); }
    void OnDisable() override { StopTask(_watch); }

private:
    Task Watch();

    TaskHandle _watch;
};

}  // namespace Zuvo::Plinket
