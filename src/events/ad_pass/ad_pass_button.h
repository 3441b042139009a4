#pragma once

#include "core/behaviour.h"

namespace Zuvo::AdPass {

// Home's way to the ad pass. Once every step is claimed, it counts down to midnight.
class AdPassButton : public CustomBehaviour {
public:
    void OnButtonClicked();
    void SetTimerSceneObject();

    void OnEnable() override { SetTimerSceneObject(); }

    Ref<Text> timerText;
    Ref<Node> timerSceneObject;

private:
    Task CountDown();

    TaskHandle _countdown;
};

}  // namespace Zuvo::AdPass
