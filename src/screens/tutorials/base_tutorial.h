#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

class BaseTutorialStep : public CustomBehaviour {
public:
    Action onStepCompleteAction;
    // In real seconds.
    float waitForStartStep = 0, waitAndClearBoard = 0, waitAndInitBoard = 0;
    // An interrupted first match resumes at such a step.
    bool isCheckPoint = false;

    virtual void StartStep(Action action) { onStepCompleteAction = std::move(action); }
    // A step ends once, however often it is told to.
    virtual void EndStep();
    virtual Task WaitAndStartStep(Action action);
};

// A list of steps whose progress is stored.
class BaseTutorial : public CustomBehaviour {
public:
    std::string tutorialId;
    // For analytics.
    std::string tutorialName;
    std::string currentTutorialStepIndexKey = "TutorialStepIndexKey";
    std::vector<Ref<BaseTutorialStep>> tutorialSteps;
    float waitTimeForEndTutorial = 0;

    // The next step; the number of steps once it has run through.
    int GetCurrentTutorialStepIndex() const;
    void SetCurrentTutorialStepIndex(int index);

    virtual void StartTutorial();
    virtual void ResumeTutorial() {}
    virtual void OnStepEnd();
    virtual void EndTutorial();
    virtual void OnSkipTutorial() {}

protected:
    // Starts the step at the stored index, or ends the tutorial when there is none.
    void RunCurrentStep();
};

// An entry that starts nothing.
class Tutorial : public BaseTutorial {
public:
    void StartTutorial() override {}
    void EndTutorial() override {}
};

}  // namespace Zuvo::Dadova
