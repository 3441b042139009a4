#pragma once

#include "core/behaviour.h"
#include "core/constants.h"
#include "framework/root_library.h"

namespace Zuvo {

// Look-ups of what is always there; a missing one is a set-up fault and throws.

template <class T>
T& InScene() {
    return *CustomBehaviour::FindObjFromLibrary<T>();
}

// These two go by the root, so they also answer while a scene is being built and none is current.
template <class T>
T& InHome() {
    return *RootLibrary::GetInstance()
                ->GetSceneLibraryById(Constants::HOME_SCENE)
                .GetBehaviourFromLibrary<T>();
}

template <class T>
T& InLoading() {
    return *RootLibrary::GetInstance()
                ->GetSceneLibraryById(Constants::LOADING_SCENE)
                .GetBehaviourFromLibrary<T>();
}

}  // namespace Zuvo
