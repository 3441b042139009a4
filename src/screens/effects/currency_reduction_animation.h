#pragma once

#include "core/behaviour.h"
#include "core/wallet/reward_data.h"
#include "engine/math/curve.h"

namespace Zuvo {

// A few coins or gems that fly from their counter to what they pay for.
class CurrencyReductionAnimation : public CustomBehaviour {
public:
    std::vector<Ref<Image>> _imageList;
    Ref<Node> _mid1;
    float _animationTime = 1, _itemMoveDelay = 0;
    Curve _scaleAnimationCurve;

    // Takes the spend down. `itemRotation` is in degrees a second.
    void PlayReductionAnimation(const Dadova::RewardData& rewardData, Vec2 startPos, const Node& endPos,
                                Action action, float itemRotation);
    // Flies the pictures, runs the action and destroys this effect.
    void StartFlights() { StartTask(Sequence()); }

private:
    Task Sequence();
    Task Fly(Ref<Image> image);

    float _itemRotation = 0;
    Vec2 _startPosition{}, _endPosition{};
    Action _animationEndFeedBack;
    int _currencyCount = 0;
    std::string _itemString;
};

}  // namespace Zuvo
