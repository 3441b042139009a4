#pragma once

#include "core/behaviour.h"
#include "inventory/chests/chest_data_so.h"

namespace Zuvo::Dadova::ChestSystem {

// The chest that sits in the opener.
class Chest : public CustomBehaviour, public ChestTemplate {
public:
    Ref<Animator> animator;
    // Played when the chest unlocks.
    std::string clip;
    Ref<Image> chestImage;
    Ref<Image> chestShadow;
    bool IsUnlocked = false;

    void SetKind(const ChestTemplate& kind);
    // Claims the chest if it is unlocked, and otherwise offers to speed it up.
    void OnChestClick();
    void AddRewardInDataManager(const std::vector<RewardData>& rewardDataList) const;
};

}  // namespace Zuvo::Dadova::ChestSystem
