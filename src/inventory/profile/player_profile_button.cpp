/*
 * Fills the badge from the local player's profile and the reached level. It does not follow
 * changes by itself, so whoever changes the profile calls SetView again.
 */
#include "inventory/profile/player_profile_button.h"

#include "core/lookup.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/profile/player_profile_manager.h"
#include "inventory/xp/xp_handler.h"

namespace Zuvo::PlayerProfile {

void PlayerProfileButton::SetView() {
    const auto& profile = InHome<PlayerProfileManager>();
    _playerNameText->SetPlainText(profile.playerData.playerName);
    portrait.Show(profile.playerData);
    // A country without a picture leaves the flag image as it is.
    if (const Sprite flag = profile.GetCountrySprite(profile.playerData.currentSelectedCountry))
        contryFlagImage->SetSprite(flag);
    SetXpValue();
}

void PlayerProfileButton::SetXpValue() {
    if (const XPSystem::XPData* level = InHome<XPSystem::XPHandler>().GetReachedXpData())
        _levelNameText->SetTerm(level->title);
}

}  // namespace Zuvo::PlayerProfile
