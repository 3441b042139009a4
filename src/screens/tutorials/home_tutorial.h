#pragma once

#include "screens/tutorials/base_tutorial.h"
#include "screens/tutorials/home_tutorial_view.h"

namespace Zuvo::Dadova {

// Highlights one control of Home and waits for the tap on it.
class HomeTutorialStep : public BaseTutorialStep {
public:
    HomeTutorialViewData homeTutorialData;
    // Steps outlive the scene, so each looks its control up when it starts; none means that it is not there.
    std::function<Ref<Button>()> findControl;
    // Brings the control's page into view; may be absent.
    Action prepare;

    void StartStep(Action action) override;
    void EndStep() override;
    Task WaitAndStartStep(Action action) override;
};

}  // namespace Zuvo::Dadova

// A few highlighted taps on Home. One that was left part-way is not shown again.
class HomeTutorial : public Zuvo::Dadova::BaseTutorial {
public:
    void StartTutorial() override;
    void OnStepEnd() override;
    void EndTutorial() override;

private:
    void Abandon();
};
