#pragma once

#include "screens/tutorials/base_tutorial.h"
#include "screens/tutorials/game_play_tutorial_data.h"

namespace Zuvo::Dadova {

// One step of the first match: it may lay out a position, explains, and waits for one tap.
class GamePlayTutorialStep : public BaseTutorialStep {
public:
    bool resetScene = false;
    bool clearBoardOnStepOver = false;
    // The position, as a saved match.
    std::string gamePlayDataJson;
    GamePlayTutorialData tutorialData;

    void StartStep(Action action) override { StartTask(WaitAndStartStep(std::move(action))); }
    void EndStep() override;
    Task WaitAndStartStep(Action action) override;

private:
    void ResetScene();
    Task WaitAndClearBoard();
    void ClearBoard();

    bool _isOpen = false;
};

}  // namespace Zuvo::Dadova
