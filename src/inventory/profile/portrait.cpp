#include "inventory/profile/portrait.h"

#include "core/lookup.h"
#include "engine/ui/image.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::PlayerProfile {

void Portrait::Show(const PlayerData& player) const {
    const ProfileDataSO& catalogues = InHome<PlayerProfileManager>().profileDataSO;
    const AvatarData* avatarData = catalogues.GetAvatarData(player.avatarId);
    const FrameData* frameData = catalogues.GetFrameData(player.frameId);
    if (!frameData)
        frameData = &catalogues.GetFrameDataSO().framesData.at(0);
    avatar->SetSprite(avatarData ? avatarData->GetItemSprite() : catalogues.GetAvatarImage(0));
    frame->SetSprite(frameData->GetItemSprite());
    mask->SetSprite(frameData->itemMaskSprite);
}

}  // namespace Zuvo::PlayerProfile
