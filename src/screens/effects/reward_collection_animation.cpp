/*
 * Flies reward pictures to an end point, shrinks them there and slides a marker out once no flight
 * is left. A request raises _rewardCount, Launch holds the picture back for a moment, and Fly
 * lowers the count on landing. SlideOut reads that same count while it runs, so later requests
 * affect a slide already under way. SetPlayButtonData has to record the marker's two positions
 * before either slide.
 */
#include "screens/effects/reward_collection_animation.h"

#include "core/wallet/data_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "screens/effects/bezier.h"

namespace Zuvo {
namespace {

constexpr float kSlideDistance = 300;
constexpr double kLandingPause = 0.1;

}  // namespace

void RewardCollectionAnimation::PlayRewardCollectionAnimation(const Dadova::RewardData& rewardData,
                                                              Vec2 startPosition, Vec2 endPosition,
                                                              Action onanimationComplete) {
    _animationStartFeedBack = std::move(onanimationComplete);
    // Counted before the launch delay, so a picture still waiting keeps an earlier landing from
    // starting the slide out.
    ++_rewardCount;
    Image& picture = EngineInstantiate(_rewardImage, {startPosition, 0, *_rewardParent});
    picture.SetSprite(Dadova::Wallet().rewardSpriteDataSO.GetSprite(rewardData.GetId()));
    StartTask(Launch(picture.GetNode().SetActive(true), endPosition));
}

Task RewardCollectionAnimation::Launch(Ref<Node> picture, Vec2 endPosition) {
    co_await Seconds(_itemCollectDelay);
    StartTask(Fly(picture, endPosition, _animationStartFeedBack));
    co_await Seconds(_itemMoveDelay);
}

Task RewardCollectionAnimation::Fly(Ref<Node> picture, Vec2 endPosition, Action onLanded) {
    const Vec2 start = picture->GetWorldPosition();
    // The speed is flights a second: at 2 the move takes 0.5 seconds and the shrinking after it
    // 0.25.
    for (Tween tween(1 / _moveSpeed); tween.Next(); co_await NextFrame()) {
        picture->SetWorldPosition(Bezier(start, _mid1Point->GetWorldPosition(),
                                         _mid2Point->GetWorldPosition(), endPosition,
                                         Clamp01(_moveCurve.Evaluate(tween.GetProgress()))));
    }
    // The scale is one minus the curve, so a curve rising from 0 to 1 shrinks the picture from
    // full size to nothing.
    for (Tween tween(0.5f / _moveSpeed); tween.Next(); co_await NextFrame())
        picture->SetScale(1 - _scaleCurve.Evaluate(tween.GetProgress()));
    co_await Seconds(kLandingPause);
    picture->Destroy();
    // Of three pictures in flight, only the last to land brings the count to 0. The completion
    // below still runs for the others too.
    if (--_rewardCount == 0)
        StartPlayBottonOutAnimation();
    if (onLanded)
        onLanded();
}

void RewardCollectionAnimation::SetPlayButtonData() {
    // Takes the marker's present position as its rest, so call this while it stands there. A rest
    // at x = 400 puts the hidden position at 700.
    _playButtonStartPos = _playButton->GetNode().GetPosition();
    _playButtonEndPos = _playButtonStartPos + Vec2{kSlideDistance, 0};
}

void RewardCollectionAnimation::StartPlayBottonInAnimation() {
    _tapBlockingGO->SetActive(true);
    StartTask(SlideIn());
}

Task RewardCollectionAnimation::SlideIn() {
    const Ref<Node> button = _playButton->GetNode().SetActive(true);
    for (Tween tween(_animTime); tween.Next(); co_await NextFrame()) {
        const float share = _playButtonInAnimationCurve.Evaluate(tween.GetProgress());
        button->SetPosition(Lerp(_playButtonEndPos, _playButtonStartPos, share));
    }
    // Settles the marker exactly at rest, whatever value the curve ended on.
    button->SetPosition(_playButtonStartPos);
}

Task RewardCollectionAnimation::SlideOut() {
    const Ref<Node> button = _playButton->GetNode().SetPosition(_playButtonStartPos);
    for (Tween tween(_animTime); tween.Next(); co_await NextFrame()) {
        const float share = _playButtonOutAnimationCurve.Evaluate(tween.GetProgress());
        button->SetPosition(
            Lerp(button->GetPosition(), _playButtonEndPos, _rewardCount == 0 ? share : 1 - share));
    }
    // The count is read again at the end: a reward requested during the slide leaves the marker at
    // rest and visible.
    button->SetPosition(_rewardCount == 0 ? _playButtonEndPos : _playButtonStartPos);
    if (_rewardCount == 0)
        button->SetActive(false);
    _tapBlockingGO->SetActive(false);
}

}  // namespace Zuvo
