/*
 * Sets up the home scene in two steps: the chest view on creation, then music, connection notice,
 * profile and XP on start.
 */
#include "screens/home/home_scene_manager_initilizer.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/core/node.h"
#include "inventory/chests/chest_system_view.h"
#include "inventory/profile/player_profile_button.h"
#include "inventory/xp/xp_handler.h"
#include "online/connection/connection_manager.h"

namespace Zuvo::Dadova {

void HomeSceneManagerInitilizer::InitChestSystem() {
    InScene<ChestSystem::ChestSystemView>().Init();
}

void HomeSceneManagerInitilizer::OnStart() {
    Sounds().SwitchMusic(MusicType::HomeBackground);
    Connection().RefreshNoInternetView();
    OnEnterHomeScene();
}

void HomeSceneManagerInitilizer::OnEnterHomeScene() {
    InScene<PlayerProfile::PlayerProfileButton>().SetView();
    // Sends the stored XP through the change handler, so it starts from the wallet's value.
    InHome<XPSystem::XPHandler>().OnXPValueChange(Wallet().GetRewardValue(kXp));
    // Comes last, so the pages appear after the profile and XP are up to date.
    screenCarousel->SetActive(true);
}

}  // namespace Zuvo::Dadova
