/*
 * Dresses a portrait from a player's avatar and frame ids; the border and the mask come from the
 * same frame row, so the two match even when the default frame steps in.
 */
#include "inventory/profile/portrait.h"

#include "core/lookup.h"
#include "engine/ui/image.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::PlayerProfile {

void Portrait::Show(const PlayerData& player) const {
    const ProfileDataSO& catalogues = InHome<PlayerProfileManager>().profileDataSO;
    const FrameData& frameData = catalogues.GetFrameOrDefault(player.frameId);
    avatar->SetSprite(catalogues.GetAvatarOrDefault(player.avatarId).GetItemSprite());
    frame->SetSprite(frameData.GetItemSprite());
    mask->SetSprite(frameData.itemMaskSprite);
}

}  // namespace Zuvo::PlayerProfile
