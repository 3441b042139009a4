/*
 * Runs an action once after a delay, as a task of this behaviour; the overload for a clip only
 * turns the clip's length into that delay and doesn't watch the animator.
 */
#pragma once

#include "core/behaviour.h"
#include "engine/animation/animator.h"

namespace Zuvo {

// Calls an action after a delay, or after the length of a clip.
class AnimationHandler : public CustomBehaviour {
public:
    void WaitAndCall(float delayTime, Action action) { StartTask(CallAfter(delayTime, std::move(action))); }

    void WaitAndCall(const Animator& animator, std::string_view animationName, Action action) {
        WaitAndCall(GetAnimatorClipLength(animator, animationName), std::move(action));
    }

    static float GetAnimatorClipLength(const Animator& animator, std::string_view animationName) {
        return animator.GetClipLength(animationName);
    }

private:
    // Both parameters are taken by value, because the task resumes long after the caller's own
    // variables may be gone.
    static Task CallAfter(float delayTime, Action action) {
        co_await Seconds(delayTime);
        if (action)
            action();
    }
};

}  // namespace Zuvo
