#pragma once

#include "core/shell/base_view.h"
#include "inventory/chests/chest_data_so.h"

namespace Zuvo::Dadova::ChestSystem {

class UnlockChest;

// The reveal of a chest's loot, over the whole screen. It only shows: the wallet has the loot before it
// begins.
class ChestUnlockView : public BaseView {
public:
    // One for each kind of chest.
    std::vector<Ref<UnlockChest>> unlockChest;
    // The clip of a chest's animator in which it lands and bursts open.
    std::string animationClip;

    // As drawn, and in the same order with duplicates converted.
    std::vector<RewardData> rewardData;
    std::vector<RewardData> newRewardData;

    // Draws the chest's loot and starts to reveal it. Returns what the caller has to credit, at once.
    std::vector<RewardData> Reveal(const ChestTemplate& chest);
    void Init(ChestType chestType);
    void GetRewards(const std::vector<RewardData>& rewardDataList,
                    const std::vector<RewardData>& newRewardDataList);

    void ShowView() override;
    void HideView() override;
    void OnBack() override {}

private:
    Task Open(Ref<UnlockChest> chest);
};

}  // namespace Zuvo::Dadova::ChestSystem
