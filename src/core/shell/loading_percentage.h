#pragma once

#include "core/behaviour.h"
#include "core/components/ui_perfect_fill.h"

namespace Zuvo::Dadova {

// The loading bar. It only moves upward, and hides itself soon after reaching 100.
class LoadingPercentage : public CustomBehaviour {
public:
    static constexpr int kFull = 100;

    void SetProgress(int value);
    void SetTargetProgress(int value);
    int GetProgress() const { return progress; }

    void ShowView();
    void HideView();
    void ResetSlider();
    void StartLoadAnimation();
    void StartReveseLoadAnimation();

    Ref<UIPerfectFill> imageProgressFill;

private:
    Task DoSetTargetProgress(int target);
    void Show(int value);

    int progress = 0;
    TaskHandle routine;
};

}  // namespace Zuvo::Dadova
