/*
 * Keeps the row of chips that the fortune views share, and gives them short access to the manager
 * and the item pictures. Chips are appended in the order of the list, so a row has to be cleared
 * before it is built again, or its chips would double.
 */
#include "events/fortune/hot_reward.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zuvo::FortuneRoom {

void HotReward::SetRewardData(Sprite sprite, const std::string& quantity) {
    _rewardImage->SetSprite(sprite);
    SetQuantity(quantity);
}

void HotReward::SetQuantity(const std::string& quantity) {
    _rewardQuantityText->SetText(quantity);
}

void HotReward::ShowRewardAnimation() {
    // Without an animator the sound is skipped as well.
    if (!animator)
        return;
    animator->Play(kReplaceState);
    Sounds().PlaySfx(SFXType::Star);
}

HotReward& RewardRowView::GenerateReward(const ComponentId& itemId, int quantity) {
    HotReward& chip = Instantiate(_hotRewardTemplate, *_contectRectTransform);
    chip.GetNode().SetName(itemId.stringId);
    // HasRewardGenerated finds the chip by this id.
    chip.rewardId = itemId;
    chip.SetRewardData(GetItemSprite(itemId), std::to_string(quantity));
    return *_hotRewardList.emplace_back(chip);
}

void RewardRowView::GenerateRewards() {
    for (const RewardDetails& entry : collectedRewardDataList)
        GenerateReward(entry.componentId, FortuneRoomManager::GetTotalQuantity(entry.quantityList));
}

void RewardRowView::ClearRewards() {
    // List and chips go together so that their indexes keep agreeing. A view that refills the list
    // must therefore do so after this call, not before.
    collectedRewardDataList.clear();
    // The exchange empties the member first, so it no longer refers to chips that are being
    // destroyed.
    for (const Ref<HotReward>& chip : std::exchange(_hotRewardList, {}))
        Destroy(chip.Get());
}

int RewardRowView::HasRewardGenerated(const ComponentId& itemId) const {
    const auto chip =
        std::ranges::find(_hotRewardList, itemId, [](const Ref<HotReward>& r) { return r->rewardId; });
    return chip == _hotRewardList.end() ? -1 : static_cast<int>(chip - _hotRewardList.begin());
}

FortuneRoomManager& Room() {
    return InHome<FortuneRoomManager>();
}

Sprite GetItemSprite(const ComponentId& itemId) {
    return Dadova::Wallet().rewardSpriteDataSO.GetSprite(itemId);
}

}  // namespace Zuvo::FortuneRoom
