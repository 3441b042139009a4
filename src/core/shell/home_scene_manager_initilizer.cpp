#include "core/shell/home_scene_manager_initilizer.h"

#include "core/audio/sound_manager.h"
#include "engine/core/node.h"

namespace Zuvo::Dadova {

void HomeSceneManagerInitilizer::InitChestSystem() {
    // PENDING(items): FindObjectFromLibrary<ChestSystemView>()->Init()
}

void HomeSceneManagerInitilizer::OnStart() {
    Sounds().SwitchMusic(MusicType::HomeBackground);
    // PENDING(rooms): ConnectionManager::CheckConnection, activating NoInternetView when offline, else
    // deactivating it
    OnEnterHomeScene();
}

void HomeSceneManagerInitilizer::OnEnterHomeScene() {
    // PENDING(items): PlayerProfileButton::SetView, then XPHandler::OnXPValueChange with the "Xp" total
    screenCarousel->SetActive(true);
}

}  // namespace Zuvo::Dadova
