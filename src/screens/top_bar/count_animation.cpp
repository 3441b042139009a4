/*
 * Runs a label from one number to another as a task, one step a frame.
 */
#include "screens/top_bar/count_animation.h"

#include "engine/animation/tween.h"
#include "engine/ui/text.h"

namespace Zuvo {

void CountAnimation::PlayCounterAnimation(Text& text, int currentValue, int endValue, float speed) {
    // A speed of 2 takes half a second. It must not be 0.
    PlayCounterAnimationBasedOnTime(text, currentValue, endValue, 1 / speed);
}

void CountAnimation::PlayCounterAnimationBasedOnTime(Text& text, int currentValue, int endValue, float time) {
    StartTask(Count(text, currentValue, endValue, time));
}

// In doubles, so that a large balance ends on its exact figure.
Task CountAnimation::Count(Ref<Text> text, int from, int to, float seconds) {
    // The label is checked again each frame, as it may go away during the wait. Fractions are cut:
    // halfway from 0 to 5 shows 2.
    for (Tween tween(seconds); text && tween.Next(); co_await NextFrame())
        text->SetNumber(static_cast<long long>(Lerp<double>(from, to, tween.GetProgress())));
}

}  // namespace Zuvo
