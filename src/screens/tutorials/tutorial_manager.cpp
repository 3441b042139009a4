/*
 * Chooses the tutorial to run from a single stored index. When Home is active and settled,
 * CheckForTutorial either loads the scene of the first match or passes the index to StartTutorial,
 * which checks it, stores it and starts the listed tutorial. The remote switch, read once on
 * creation, turns both of these off.
 */
#include "screens/tutorials/tutorial_manager.h"

#include "core/device.h"
#include "core/lookup.h"
#include "core/shell/scene_handler.h"
#include "engine/core/scenes.h"
#include "screens/tutorials/game_play_tutorial.h"
#include "screens/tutorials/tutorial_config.h"

namespace Zuvo::Dadova {

void TutorialManager::OnCreate() {
    const std::string text = InLoading<TutorialConfig>().GetConfigString();
    _isTutorialActive = Utility::DeserializeObject<TutorialConfigData>(text).isTutorialActive;
}

int TutorialManager::GetRunningTutorialIndex() const {
    // With nothing stored yet, the first match is due.
    return Prefs().GetInt(RUNNING_TUTORIAL_INDEX_KEY, kFirstMatchDue);
}

void TutorialManager::SetRunningTutorialIndex(int index) {
    Prefs().SetInt(RUNNING_TUTORIAL_INDEX_KEY, index);
}

void TutorialManager::CheckForTutorial() {
    if (!_isTutorialActive || Scenes::GetActiveName() != Constants::HOME_SCENE)
        return;
    // An interrupted online match may be on its way in.
    if (InHome<SceneHandler>().IsInTransition())
        return;
    const int index = GetRunningTutorialIndex();
    index == kFirstMatchDue ? StartGamePlayTutorial(true) : StartTutorial(index);
}

void TutorialManager::StartTutorial(int tutorialIndex) {
    Log::Info("StartTutorial" + std::to_string(tutorialIndex));
    // With two tutorials, 0 and 1 exist while -1 and 2 do not, so an index outside the list is
    // neither stored nor started.
    const bool exists = tutorialIndex >= 0 && tutorialIndex < std::ssize(tutorials);
    if (!_isTutorialActive || !exists || GetRunningTutorialIndex() == kTutorialsOff)
        return;
    SetRunningTutorialIndex(tutorialIndex);
    tutorials[tutorialIndex]->StartTutorial();
}

void TutorialManager::StartGamePlayTutorial(bool canResume) {
    InHome<SceneHandler>().LoadSceneAsync(Constants::TUTORIAL_SCENE, [canResume] {
        // Looked up only after loading, as the tutorial belongs to the new scene.
        if (const auto tutorial = FindObjFromLibrary<GamePlayTutorial>())
            canResume ? tutorial->ResumeTutorial() : tutorial->StartTutorial();
    });
}

}  // namespace Zuvo::Dadova
