/*
 * Holds the one root library of the run and its list of libraries by scene id, which is searched
 * from front to back.
 */
#include "framework/root_library.h"

#include <stdexcept>

#include "engine/core/app_local.h"
#include "engine/core/node.h"
#include "engine/core/scenes.h"
#include "framework/framework_logger.h"

namespace MorvaneFramework {
namespace {

engine::AppLocal<engine::Ref<RootLibrary>> instance;

}  // namespace

engine::Ref<RootLibrary> RootLibrary::GetInstance() {
    return *instance;
}

void RootLibrary::OnCreate() {
    // The first instance wins: a later one destroys its own node and never replaces the registered
    // libraries.
    if (*instance) {
        GetNode().Destroy();
        FrameworkLogger::Log("A root library already exists, so this one is deleted");
        return;
    }
    *instance = this;
    engine::Scenes::KeepAlive(GetNode());
}

ILibrary& RootLibrary::GetSceneLibraryById(std::string_view libraryId) const {
    for (const auto& [id, library] : _libLookUp) {
        if (id == libraryId)
            return *library;
    }
    throw std::out_of_range("No library is registered as " + std::string(libraryId));
}

void RootLibrary::AddSceneLibrary(ILibrary& library) {
    for (const auto& [id, registered] : _libLookUp) {
        if (id == library.GetSceneId().id)
            throw std::invalid_argument("A library is already registered as " + id);
    }
    _libLookUp.emplace_back(library.GetSceneId().id, library);
}

void RootLibrary::RemoveFromLibrary(const SceneId& sceneId) {
    // An id that is not registered is ignored. Removal has to come before another library is added
    // under the same id, since AddSceneLibrary throws on a duplicate.
    std::erase_if(_libLookUp, [&](const auto& entry) { return entry.first == sceneId.id; });
}

}  // namespace MorvaneFramework
