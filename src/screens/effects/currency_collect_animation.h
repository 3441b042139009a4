#pragma once

#include "core/behaviour.h"
#include "engine/math/curve.h"

namespace Zuvo {

// A handful of coins, gems or stars that burst out and then fly to their counter. It destroys itself.
class CurrencyCollectAnimation : public CustomBehaviour {
public:
    // The first is for a reward that is not a currency.
    std::vector<Ref<Image>> _imageList, _coinImageList, _gemImageList, _xpImageList;
    // The inner control points of the flight.
    Ref<Node> _mid1, _mid2;
    float _itemCollectDelay = 0, _itemMoveDelay = 0;
    // Progress a second.
    float _spredSpeed = 1, _moveSpeed = 1;
    Ref<Node> _tapBlockingGO;
    Curve _scaleCurve;
    // The canvas units in a spread of 1.
    float spreadUnit = 1;

    // `onAnimationComplete` runs when the first picture lands.
    void PlayCollectAnimation(const std::string& itemId, Vec2 startPosition, Node& endTransform,
                              Action onAnimationComplete, int objectCount, float spreadValue);

private:
    const std::vector<Ref<Image>>& GetImages() const;
    Task Burst(Ref<Node> picture, Vec2 offset);
    Task Sequence();
    Task Fly(Ref<Node> picture, Action onLanded);

    std::string itemString;
    Vec2 _startPosition{};
    Ref<Node> _endTransform;
    int _currancyCount = 0;
    float _spawnRange = 0;
    Action _onAnimationComplete;
};

}  // namespace Zuvo
