/*
 * Plays one reward effect: pictures burst out from a point, then fly off one by one along a curve
 * to a target. PlayCollectAnimation keeps the request in members that the running tasks go on
 * reading, so a second call during a play would change the first. At the end the component
 * destroys itself.
 */
#include "screens/effects/currency_collect_animation.h"

#include "core/audio/sound_manager.h"
#include "core/wallet/data_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "screens/effects/bezier.h"

namespace Zuvo {
namespace {

// Together with the last _itemMoveDelay, this is the time the last picture has to land before the
// component is destroyed.
constexpr double kLingerTime = 1;

}  // namespace

void CurrencyCollectAnimation::PlayCollectAnimation(const std::string& itemId, Vec2 startPosition,
                                                    Node& endTransform, Action onAnimationComplete,
                                                    int objectCount, float spreadValue) {
    itemString = itemId;
    _startPosition = startPosition;
    _endTransform = endTransform;
    _onAnimationComplete = std::move(onAnimationComplete);
    _currancyCount = objectCount;
    _spawnRange = spreadValue * spreadUnit;

    // The lists are told apart by address, so itemString must be set before this. An item other
    // than coin, gem or XP uses _imageList and gets no sound and an empty sprite.
    const bool isCurrency = &GetImages() != &_imageList;
    if (isCurrency)
        Sounds().PlaySfx(SFXType::GemCollection);
    for (const Ref<Image>& image : GetImages())
        image->SetSprite(isCurrency ? Dadova::Wallet().rewardSpriteDataSO.GetSprite(itemId) : Sprite());
    // The list chosen must hold at least objectCount pictures, as at() throws past its end.
    for (int i = 0; i < _currancyCount; ++i) {
        const Vec2 offset{Random::Float(-_spawnRange, _spawnRange), Random::Float(-_spawnRange, _spawnRange)};
        StartTask(Burst(GetImages().at(i)->GetNode().SetActive(true), offset));
    }
    StartTask(Sequence());
}

const std::vector<Ref<Image>>& CurrencyCollectAnimation::GetImages() const {
    if (itemString == Dadova::kCoin)
        return _coinImageList;
    if (itemString == Dadova::kGem)
        return _gemImageList;
    return itemString == Dadova::kXp ? _xpImageList : _imageList;
}

Task CurrencyCollectAnimation::Burst(Ref<Node> picture, Vec2 offset) {
    for (Tween tween(1 / _spredSpeed); tween.Next(); co_await NextFrame()) {
        // The curve may overshoot: at 1.2 the picture is drawn larger but stays at its full
        // offset, since only the distance is clamped.
        const float size = _scaleCurve.Evaluate(tween.GetProgress());
        picture->SetWorldPosition(_startPosition + offset * Clamp01(size)).SetScale(size);
    }
}

Task CurrencyCollectAnimation::Sequence() {
    co_await Seconds(_itemCollectDelay);
    for (int i = 0; i < _currancyCount; ++i) {
        // Only the first picture carries the callback, so it runs once, when that one lands and
        // others may still be flying. With a count of 0 it isn't called.
        StartTask(Fly(GetImages().at(i)->GetNode(), i == 0 ? _onAnimationComplete : nullptr));
        co_await Seconds(_itemMoveDelay);
    }
    co_await Seconds(kLingerTime);
    _tapBlockingGO->SetActive(false);
    Destroy(this);
}

Task CurrencyCollectAnimation::Fly(Ref<Node> picture, Action onLanded) {
    for (Tween tween(1 / _moveSpeed); tween.Next(); co_await NextFrame()) {
        // The middle points and the target are read anew each frame, so the flight follows them if
        // they move.
        picture->SetWorldPosition(Bezier(_startPosition, _mid1->GetWorldPosition(), _mid2->GetWorldPosition(),
                                         _endTransform->GetWorldPosition(), tween.GetProgress()));
    }
    picture->SetActive(false);
    if (onLanded)
        onLanded();
}

}  // namespace Zuvo
