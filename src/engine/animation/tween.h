#pragma once

#include "engine/core/time.h"
#include "engine/math/vec.h"

namespace engine {

// The progress of a loop in a task, which ends on exactly 1:
//
//     for (Tween tween(kFadeTime); tween.Next(); co_await NextFrame()) node.SetAlpha(tween.GetProgress());
class Tween {
public:
    explicit Tween(float seconds, bool realTime = false) : _seconds(seconds), _realTime(realTime) {}

    bool Next() {
        if (_progress >= 1)
            return false;
        _elapsed += _realTime ? Time::RealDelta() : Time::Delta();
        _progress = _elapsed >= _seconds ? 1 : _elapsed / _seconds;
        return true;
    }
    float GetProgress() const { return _progress; }

private:
    float _seconds;
    bool _realTime;
    float _elapsed = 0;
    float _progress = 0;
};

}  // namespace engine
