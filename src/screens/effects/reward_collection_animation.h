#pragma once

#include "core/behaviour.h"
#include "core/wallet/reward_data.h"
#include "engine/math/curve.h"

namespace Zuvo {

// Flies won items to the Collection tab, and slides a marker away when the last has landed.
class RewardCollectionAnimation : public CustomBehaviour {
public:
    Template<Image> _rewardImage;
    Ref<Node> _rewardParent;
    float _itemCollectDelay = 0, _moveSpeed = 1, _itemMoveDelay = 0;
    Curve _scaleCurve, _moveCurve;
    Ref<Node> _tapBlockingGO;
    Ref<Image> _playButton;
    float _animTime = 1;
    Curve _playButtonInAnimationCurve, _playButtonOutAnimationCurve;
    Ref<Node> _mid1Point, _mid2Point;
    // At rest, and out of view.
    Vec2 _playButtonStartPos{}, _playButtonEndPos{};

    // A picture that has not left yet takes the completion of a later request.
    void PlayRewardCollectionAnimation(const Dadova::RewardData& rewardData, Vec2 startPosition,
                                       Vec2 endPosition, Action onanimationComplete);
    void SetPlayButtonData();
    void StartPlayBottonInAnimation();
    void StartPlayBottonOutAnimation() { StartTask(SlideOut()); }

private:
    Task Launch(Ref<Node> picture, Vec2 endPosition);
    Task Fly(Ref<Node> picture, Vec2 endPosition, Action onLanded);
    Task SlideIn();
    Task SlideOut();

    Action _animationStartFeedBack;
    int _rewardCount = 0;
};

}  // namespace Zuvo
