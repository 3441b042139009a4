#pragma once

#include "screens/tutorials/base_tutorial.h"

namespace Zuvo::Dadova {

// The scripted first match, which the ordinary pass-and-play seats play.
class GamePlayTutorial : public BaseTutorial {
public:
    void StartTutorial() override;
    void ResumeTutorial() override;
    void OnStepEnd() override;
    void EndTutorial() override { StartTask(WaitAndEnd()); }
    void OnSkipTutorial() override;
    // The cell of the next pawn that a step asks for, from the step under way on; none past the last.
    const Node* GetNextPointedCell() const;

private:
    void OnLoadTutorialScene();
    void MoveToLastCheckPoint();
    Task WaitAndEnd();
    void LeaveForHome(Action onArrival);
};

}  // namespace Zuvo::Dadova
