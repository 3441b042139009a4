#pragma once

#include "core/behaviour.h"
#include "core/constants.h"

namespace Zuvo {

// Look-ups of what is always there; a missing one is a set-up fault and throws.

template <class T>
T& InScene() {
    return *CustomBehaviour::FindObjFromLibrary<T>();
}

template <class T>
T& InHome() {
    return *CustomBehaviour::FindObjFromOtherSceneLibrary<T>(Constants::HOME_SCENE);
}

template <class T>
T& InLoading() {
    return *CustomBehaviour::FindObjFromOtherSceneLibrary<T>(Constants::LOADING_SCENE);
}

}  // namespace Zuvo
