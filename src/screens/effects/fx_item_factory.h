#pragma once

#include "core/behaviour.h"
#include "core/wallet/reward_data.h"

namespace Zuvo {

class CurrencyCollectAnimation;
class CurrencyReductionAnimation;
class RewardCollectionAnimation;

// The one entry point of Home's reward effects. Positions are world positions.
class FxItemFactory : public CustomBehaviour {
public:
    Template<CurrencyCollectAnimation> _currencyCollectAnimationTemplate;
    Template<CurrencyReductionAnimation> _currencyReductionAnimationTemplate;
    Ref<RewardCollectionAnimation> _rewardCollectionAnimationTemplate;
    Ref<Node> _collectionTab;

    // The reward is in the wallet already. Its counter goes back, and counts up when the first picture
    // lands, right after `action`.
    void PlayCurrencyCollectAnimation(const Dadova::RewardData& reward, Vec2 itemPosition,
                                      int objectCount = 5, float spreadValue = 0.5f, Action action = {});
    // Sets the reward's counter back, and gives the place where its pictures land.
    Node& GetEndTransform(const Dadova::RewardData& reward);
    // The wallet is not charged here. The counter counts down, and `action` runs half a second later.
    void PlayCurrencyReductionAnimation(const Dadova::RewardData& itemId, Vec2 startPosition,
                                        const Node& endPosition, Action action, float itemRotation = 0);
    void PlayRewardValueAnimation(const ComponentId& itemId, int newValue);
    void PlayRewardCollectionAnimation(const Dadova::RewardData& rewardData, const Node& itemTransform,
                                       Action action);

private:
    Task WaitAndCall(Action action);
};

}  // namespace Zuvo
