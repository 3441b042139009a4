#include "core/shell/scene_handler.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/scenes.h"

namespace Zuvo::Dadova {

void SceneHandler::LoadSceneAsync(std::string sceneName, Action onLoadComplete, Action onLoad) {
    StartTask(DOLoadSceneAsync(std::move(sceneName), std::move(onLoadComplete), std::move(onLoad)));
}

Task SceneHandler::DOLoadSceneAsync(std::string sceneName, Action onLoadComplete, Action onLoad) {
    const Ref<Animator> animator = loader->Get<Animator>();
    // A loader that is on its way out has to come in again.
    if (animator->GetState() == kOutState)
        loader->SetActive(false);
    loader->SetActive(true);
    ++_transitions;
    _destination = sceneName;
    co_await Seconds(kClipSeconds);

    // Whatever fails from here on, the loader must not stay over the game.
    RunContained(this, [&] {
        Scenes::Load(sceneName);
        if (onLoad)
            onLoad();
    });
    while (Scenes::IsLoading())
        co_await NextFrame();

    if (_transitions == 1)
        animator->Play(kOutState);
    co_await Seconds(kClipSeconds);
    if (onLoadComplete)
        RunContained(this, onLoadComplete);
    if (--_transitions == 0)
        loader->SetActive(false);
}

}  // namespace Zuvo::Dadova
