#pragma once

#include "core/behaviour.h"

namespace Zuvo {

// Counts a label from one number to another.
class CountAnimation : public CustomBehaviour {
public:
    // `speed` is progress a second.
    void PlayCounterAnimation(Text& text, int currentValue, int endValue, float speed);
    void PlayCounterAnimationBasedOnTime(Text& text, int currentValue, int endValue, float time);

private:
    Task Count(Ref<Text> text, int from, int to, float seconds);
};

}  // namespace Zuvo
