#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// What one step of the first match shows, and what it waits for.
struct GamePlayTutorialData {
    static constexpr float kNoAutoEnd = -1;

    // Ends the step.
    Action OnPerformAction;
    // What the dice show when they are tapped in this step.
    std::vector<int> rolls;
    bool canShowDarkBG = false;
    bool canHideDarkBG = true;
    bool canHighLightHome = false;
    bool rollDiceStep = false;
    bool movePawnStep = false;
    bool ToutorialStartPopup = false;
    bool ToutorialCompletePopup = false;
    // The tap on the pawn ends the step.
    bool OnMoveStepOver = false;
    Ref<Node> cellTransform;
    // May be absent.
    Ref<BaseView> tutorialInfoView;
    float waitTimeForAutoEndStep = kNoAutoEnd;
    float waitTimeAfterInfo = 0;
    // The scale of the pawn catcher.
    Vec2 size{0.4f, 0.4f};
    // The scene's own work when the step starts to take taps; may be absent.
    Action onShown;
};

}  // namespace Zuvo::Dadova
