/*
 * Handles a tap on the chest: a locked one opens the info popup, an unlocked one pays out its
 * loot, empties the opener and destroys itself.
 */
#include "inventory/chests/chest.h"

#include "core/audio/sound_manager.h"
#include "core/enum_name.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/image.h"
#include "inventory/chests/chest_opener.h"
#include "inventory/chests/chest_unlock_view.h"
#include "inventory/chests/info_popup.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::Dadova::ChestSystem {

void Chest::SetKind(const ChestTemplate& kind) {
    // The cast assigns only the template part, so the images, the animator and IsUnlocked keep
    // their values.
    static_cast<ChestTemplate&>(*this) = kind;
    chestImage->SetSprite(sprite);
}

void Chest::OnChestClick() {
    if (!IsUnlocked)
        return InScene<InfoPopup>().ShowPopup(InfoPopup::kOpener, chestType);

    // All of it happens in one frame, so the loot and the emptied opener are stored together.
    Sounds().PlaySfx(SFXType::Chest);
    AddRewardInDataManager(InScene<ChestUnlockView>().Reveal(*this));
    InScene<ChestOpener>().Reset();
    // Destroyed last, because the reveal and the grant still read this chest.
    Destroy(this);
}

void Chest::AddRewardInDataManager(const std::vector<RewardData>& rewardDataList) const {
    for (const RewardData& reward : rewardDataList) {
        Wallet().Grant(reward);
        // Other rewards are granted as well, but without this analytics event.
        if (reward.IsCoinOrGem())
            InLoading<Analytics::AnalyticsManager>().NodeBaseSourceResourceEvent(
                reward.GetId(), reward.Quantity, Analytics::ResourceLocation::Chest, NameOf(chestType));
    }
}

}  // namespace Zuvo::Dadova::ChestSystem
