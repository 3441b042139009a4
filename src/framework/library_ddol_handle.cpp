/*
 * Keeps the first library met for a scene id in a shared map and its node alive; a later library
 * with that id passes its behaviours on and is destroyed.
 */
#include "framework/library_ddol_handle.h"

#include <map>

#include "engine/core/app_local.h"
#include "engine/core/node.h"
#include "engine/core/scenes.h"
#include "framework/i_library.h"

namespace MorvaneFramework {
namespace {

engine::AppLocal<std::map<std::string, engine::Ref<ILibrary>>> libraries;

}  // namespace

void LibraryDDOLHandle::PurgeLibraries() {
    for (const auto& [id, library] : *libraries)
        library->PurgeLibrary();
}

void LibraryDDOLHandle::OnCreate() {
    const engine::Ref<ILibrary> library = GetNode().Get<ILibrary>();
    const auto [kept, isFirst] = libraries->try_emplace(library->GetSceneId().id, library);
    if (isFirst)
        return engine::Scenes::KeepAlive(GetNode());

    Behaviours existing = library->GetBehaviourSyncData();
    // The list is a copy, so dropping null entries leaves the incoming library's own list
    // unchanged.
    std::erase_if(existing, [](const auto& behaviour) { return !behaviour; });
    kept->second->SyncLibrary(existing);
    GetNode().Destroy();
}

}  // namespace MorvaneFramework
