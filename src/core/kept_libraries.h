#pragma once

#include "core/behaviour.h"
#include "core/constants.h"

// Short ways to the two libraries that live for the whole run, from any scene and any class.
namespace Zuvo {

template <class T>
Ref<T> FindInLoading() {
    return CustomBehaviour::FindObjFromOtherSceneLibrary<T>(Constants::LOADING_SCENE);
}

template <class T>
Ref<T> FindInHome() {
    return CustomBehaviour::FindObjFromOtherSceneLibrary<T>(Constants::HOME_SCENE);
}

}  // namespace Zuvo
