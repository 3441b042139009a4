#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

class BaseTutorial;

// Decides which tutorial runs. It lives in the kept "Home" library.
class TutorialManager : public CustomBehaviour {
public:
    static constexpr const char* RUNNING_TUTORIAL_INDEX_KEY = "RunningTutorialIndexKey";
    // The stored index before the first match has ended, and once the player has declined the tutorials.
    static constexpr int kFirstMatchDue = -2, kTutorialsOff = -1;
    static constexpr int kFirstPublicMatch = 0, kFirstChest = 1;

    // A home tutorial is under way.
    bool isTutorialRunning = false;
    std::vector<Ref<BaseTutorial>> tutorials;

    // The home tutorial started last, or one of the two values above.
    int GetRunningTutorialIndex() const;
    void SetRunningTutorialIndex(int index);

    // At the end of the launch.
    void CheckForTutorial();
    void StartTutorial(int tutorialIndex);
    void StartGamePlayTutorial(bool canResume);
    void OnTutorialSkip() { SetRunningTutorialIndex(kTutorialsOff); }
    void OnEndAnyTutorial() { isTutorialRunning = false; }

    void OnCreate() override;

private:
    bool _isTutorialActive = true;
};

}  // namespace Zuvo::Dadova
