/*
 * Flies a few pictures along a curve to a target, then runs a callback and destroys the effect.
 * PlayReductionAnimation only stores the request, so it must come before Sequence, which reads
 * those members while it starts overlapping Fly tasks.
 */
#include "screens/effects/currency_reduction_animation.h"

#include "core/wallet/data_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "screens/effects/bezier.h"

namespace Zuvo {

void CurrencyReductionAnimation::PlayReductionAnimation(const Dadova::RewardData& rewardData, Vec2 startPos,
                                                        const Node& endPos, Action action,
                                                        float itemRotation) {
    _animationEndFeedBack = std::move(action);
    _itemRotation = itemRotation;
    _startPosition = startPos;
    // Read once, so a target node that moves later does not bend the flight.
    _endPosition = endPos.GetWorldPosition();
    _currencyCount = rewardData.Quantity;
    _itemString = rewardData.GetId();
}

Task CurrencyReductionAnimation::Sequence() {
    // With 5 pictures, a spend of 3 flies 3 and a spend of 500 flies 5.
    const int pictures = std::min(_currencyCount, static_cast<int>(_imageList.size()));
    for (int i = 0; i < pictures; ++i) {
        StartTask(Fly(_imageList[i]));
        co_await Seconds(_itemMoveDelay);
    }
    // The last flight needs this long to finish before the effect goes.
    co_await Seconds(_animationTime);
    if (_animationEndFeedBack)
        _animationEndFeedBack();
    Destroy(this);
}

Task CurrencyReductionAnimation::Fly(Ref<Image> image) {
    image->SetSprite(Dadova::Wallet().rewardSpriteDataSO.GetSprite(_itemString)).GetNode().SetActive(true);
    for (Tween tween(_animationTime); tween.Next(); co_await NextFrame()) {
        // The turn below uses the seconds flown: at 90 degrees a second, a 2-second flight has
        // turned 90 degrees at t = 0.5.
        const float t = tween.GetProgress();
        image->GetNode()
            .SetWorldPosition(Bezier(_startPosition, _mid1->GetWorldPosition(), _endPosition, t))
            .SetScale(_scaleAnimationCurve.Evaluate(t))
            .SetRotation(_itemRotation * _animationTime * t);
    }
    image->GetNode().SetActive(false);
}

}  // namespace Zuvo
