/*
 * Registers the game's scenes by name and supplies the library nodes that they are built on. Each
 * registered builder is wrapped, so that its scene is built first and then scanned by the scene's
 * library.
 */
#include "scenes/scenes.h"

#include "core/constants.h"
#include "engine/core/scenes.h"
#include "framework/library_ddol_handle.h"
#include "framework/standard_behaviour_library.h"
#include "scenes/home/home_scene.h"
#include "scenes/loading/loading_scene.h"
#include "scenes/match/match_scene.h"
#include "scenes/online/online.h"
#include "scenes/tutorials/tutorials.h"

namespace Zuvo::Dadova {
namespace {

void Register(std::string name, void (*build)(Node& scene)) {
    Scenes::Register(std::move(name), [build](Node& scene) {
        build(scene);
        // The scan has to follow the build, which creates both the library and the objects it
        // looks for. The result of the search is used without a check, so each builder must add a
        // library.
        scene.GetInChildren<BaseBehaviourLibrary>()->Scan(scene);
    });
}

}  // namespace

void RegisterScenes() {
    Register(Constants::LOADING_SCENE, BuildLoadingScene);

    Register(Constants::HOME_SCENE, BuildHomeScene);

    Register(Constants::TUTORIAL_SCENE, BuildTutorialScene);

    Register(Constants::OFFLINEGAMEPLAY_SCENE, BuildOfflineGamePlayScene);
    Register(Constants::FAKEGAMEPLAY_SCENE, BuildFakeGamePlayScene);
    Register(Constants::ONLINEGAMEPLAY_SCENE, BuildOnlineGamePlayScene);
}

Node& AddLibrary(Node& scene, std::string id) {
    // The id is copied into the node's name here, before the next line moves it away.
    Node& node = scene.AddChild(id + "Library").Fill();
    node.Add<StandardBehaviourLibrary>(SceneId{std::move(id)});
    return node;
}

Node& AddKeptLibrary(Node& scene, std::string id) {
    Node& node = AddLibrary(scene, std::move(id));
    node.Add<LibraryDDOLHandle>();
    return node;
}

}  // namespace Zuvo::Dadova
