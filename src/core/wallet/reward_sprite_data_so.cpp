/*
 * Finds the picture of a reward id, first in its own table and then among the item pictures of the
 * home scene. Init builds the table from the loaded rows; before that, every lookup goes to the
 * item pictures.
 */
#include "core/wallet/reward_sprite_data_so.h"

#include "core/lookup.h"
#include "core/tuning.h"

namespace Zuvo::Dadova {

RewardSpriteDataSO RewardSpriteDataSO::Load() {
    return LoadTuning<RewardSpriteDataSO>("catalogues/reward_sprites.json");
}

void RewardSpriteDataSO::Init() {
    // A second call leaves a filled table as it is.
    if (!_spriteDataDict.empty())
        return;
    // If two rows share a name, emplace keeps the first.
    for (const RewardSpriteData& row : _rewardSpriteDataList)
        _spriteDataDict.emplace(row.GetRewardName(), row.GetSprite());
}

Sprite RewardSpriteDataSO::GetSprite(IdText rewardType) const {
    const auto found = _spriteDataDict.find(std::string_view(rewardType));
    return found != _spriteDataDict.end() ? found->second : GetSpriteFromOtherSystem(rewardType);
}

Sprite RewardSpriteDataSO::GetSpriteFromOtherSystem(IdText rewardType) const {
    return InHome<IItemPictures>().GetSprite(rewardType);
}

}  // namespace Zuvo::Dadova
