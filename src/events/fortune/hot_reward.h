#pragma once

#include "core/shell/base_view.h"
#include "events/fortune/fortune_room_manager.h"

namespace Zuvo::FortuneRoom {

// A chip: an item's picture and how much of it the run has collected.
class HotReward : public CustomBehaviour {
public:
    static constexpr const char* kReplaceState = "Reward_Replace_Anim";

    void SetRewardData(Sprite sprite, const std::string& quantity);
    void SetQuantity(const std::string& quantity);
    void ShowRewardAnimation();

    ComponentId rewardId;
    Ref<Particles> glow;
    Ref<Image> _rewardImage;
    Ref<Text> _rewardQuantityText;
    // May be absent.
    Ref<Animator> animator;
};

// What the run screen, the joker panel and the two popups share: a row of chips.
class RewardRowView : public Dadova::BaseView {
public:
    // The view's own copy of what was collected.
    std::vector<RewardDetails> collectedRewardDataList;
    Template<HotReward> _hotRewardTemplate;
    Ref<Node> _contectRectTransform;

protected:
    HotReward& GenerateReward(const ComponentId& itemId, int quantity);
    // A chip for each entry of collectedRewardDataList.
    void GenerateRewards();
    void ClearRewards();
    // The place of the item's chip in the row, or -1.
    int HasRewardGenerated(const ComponentId& itemId) const;

    std::vector<Ref<HotReward>> _hotRewardList;
};

FortuneRoomManager& Room();
Sprite GetItemSprite(const ComponentId& itemId);

}  // namespace Zuvo::FortuneRoom
