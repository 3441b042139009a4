#pragma once

#include "core/behaviour.h"

namespace Zuvo {

// A fill bar: draws its rectangle's right edge in from the parent's by the share that is not filled.
class UIPerfectFill : public Component {
public:
    float totalWidth = 1;
    // The last amount given, unclamped.
    float fill = 0;
    // The bar, which covers its track when full; this node unless set.
    Ref<Node> rectTransform;
    Vec2 offset{};
    float zero = 0;
    float minusOne = -1;

    void Fill(float fillAmount);
    void CheckForReference();
    void OnCreate() override { CheckForReference(); }
};

}  // namespace Zuvo
