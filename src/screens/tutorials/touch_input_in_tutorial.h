#pragma once

#include "screens/tutorials/game_play_tutorial_data.h"

// A tap catcher: passes a tap on its collider to the dice, pawn or move button beneath, and ends the step.
class TouchInputInTutorial : public engine::Component {
public:
    // Owned by a step of the same scene; may be null.
    Zuvo::Dadova::GamePlayTutorialData* tutorialViewData = nullptr;
    engine::Action resetView;
    unsigned layerMask = ~0u;

    void OnCreate() override;

private:
    void OnMouseUp();
    bool Forward(const engine::Node& hit) const;
};
