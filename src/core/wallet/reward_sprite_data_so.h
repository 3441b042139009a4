#pragma once

#include <map>

#include "core/id_lookup.h"
#include "core/json/engine_types.h"

namespace Zuvo::Dadova {

struct RewardSpriteData {
    ComponentId rewardType;
    Sprite sprite;

    const std::string& GetRewardName() const { return rewardType.stringId; }
    const Sprite& GetSprite() const { return sprite; }
};
BOOST_DESCRIBE_STRUCT(RewardSpriteData, (), (rewardType, sprite))

// Draws the ids that the reward table leaves to the collections: dice faces and token colours. The collection
// service is one, found in Home's library.
class IItemPictures {
public:
    virtual Sprite GetSprite(IdText faceId) const = 0;

protected:
    ~IItemPictures() = default;
};

// The picture of every reward id.
class RewardSpriteDataSO {
public:
    std::vector<RewardSpriteData> _rewardSpriteDataList;

    static RewardSpriteDataSO Load();

    void Init();
    Sprite GetSprite(IdText rewardType) const;
    // The picture of a dice face or a token colour.
    Sprite GetSpriteFromOtherSystem(IdText rewardType) const;

private:
    std::map<std::string, Sprite, std::less<>> _spriteDataDict;
    BOOST_DESCRIBE_CLASS(RewardSpriteDataSO, (), (_rewardSpriteDataList), (), ())
};

}  // namespace Zuvo::Dadova
