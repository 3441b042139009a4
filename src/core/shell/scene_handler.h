#pragma once

#include "core/behaviour.h"
#include "engine/core/event.h"

namespace Zuvo::Dadova {

// Changes scenes behind the animated loader. It lives in the kept "Home" library.
class SceneHandler : public CustomBehaviour {
public:
    static constexpr const char* kOutState = "Loading Transition Out";
    // The time that each of the loader's two clips is given.
    static constexpr float kClipSeconds = 1;

    // `onLoad` runs when the load has begun, before the new scene exists; `onLoadComplete` when the loader
    // has left. Both outlive the calling scene, so they must not capture its objects unguarded.
    void LoadSceneAsync(std::string sceneName, Action onLoadComplete = {}, Action onLoad = {});
    bool IsInTransition() const { return _transitions > 0; }
    bool IsLeavingFor(const std::string& sceneName) const {
        return IsInTransition() && _destination == sceneName;
    }

    // Kept alive with this component. Its animator comes in by its default clip and leaves by kOutState.
    Ref<Node> loader;

private:
    Task DOLoadSceneAsync(std::string sceneName, Action onLoadComplete, Action onLoad);

    int _transitions = 0;
    std::string _destination;
};

}  // namespace Zuvo::Dadova
