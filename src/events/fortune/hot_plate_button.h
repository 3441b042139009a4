#pragma once

#include "core/behaviour.h"

namespace Zuvo::FortuneRoom {

// Home's way into the fortune room, with the countdown to the free entry.
class HotPlateButton : public CustomBehaviour {
public:
    void SetTimerParentSceneObject();
    void OnButtonClicked();
    bool IsFreeEntryAvailable() const;

    void OnEnable() override { SetTimerParentSceneObject(); }

    Ref<Node> _timerSceneObject;
    Ref<Text> _timerText;

private:
    Task CountDown();

    TaskHandle _timerCo;
};

}  // namespace Zuvo::FortuneRoom
