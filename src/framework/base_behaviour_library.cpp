/*
 * Keeps behaviours findable by type, by node and by id, and holds the three indexes in step as
 * behaviours come and go. They enter singly through AddBehaviour or in bulk through SyncLibrary,
 * and leave through CleanReferencesExplicitlyOf or, once destroyed, through PurgeLibrary. The keys
 * for node and id come from the record that each behaviour carries, so a change of id has to pass
 * through SetComponentId. Registering in the root is what opens the way to other libraries.
 */
#include "framework/base_behaviour_library.h"

#include <fmt/core.h>

#include <stdexcept>

#include "framework/custom_behaviour.h"
#include "framework/root_library.h"

namespace MorvaneFramework {

void BaseBehaviourLibrary::Scan(const engine::Node& scene) {
    behaviours = scene.GetAllInChildren<CustomBehaviour>();
}

void BaseBehaviourLibrary::RegisterInRoot() {
    const engine::Ref<RootLibrary> root = RootLibrary::GetInstance();
    if (!root) {
        throw std::logic_error(
            "RootLibrary instance not found, either create one or check script execution order for Root "
            "Library to execute before scene library");
    }
    root->AddSceneLibrary(*this);
    // Kept only after AddSceneLibrary has returned: if that throws, OnDestroy finds this empty and
    // leaves the root's entries alone.
    _rootLibrary = root;
}

void BaseBehaviourLibrary::OnDestroy() {
    if (_rootLibrary)
        _rootLibrary->RemoveFromLibrary(_sceneId);
}

void BaseBehaviourLibrary::AddBehaviour(CustomBehaviour& behaviour) {
    behaviour.SetLibrary(*this);
    // Fills in _goInsId, the key under which the node index files the behaviour below.
    behaviour.RefreshIds();
    _typeLookUp.AddBehaviour(behaviour);
    AddToNodeAndIdIndexes(behaviour);
}

void BaseBehaviourLibrary::AddToNodeAndIdIndexes(CustomBehaviour& behaviour) {
    _goLookup[behaviour.id._goInsId].AddBehaviour(behaviour);
    // Records without an id stay out, or they would all share the entry for 0.
    if (behaviour.id.objBt != ComponentId::None)
        _idLookup[behaviour.id.objBt].AddBehaviour(behaviour);
}

// The behaviour must be registered here: a node or an id that the indexes lack throws.
void BaseBehaviourLibrary::CleanReferencesExplicitlyOf(CustomBehaviour& behaviour) {
    _typeLookUp.RemoveBehaviour(behaviour);
    GetSceneObjectLookUp(behaviour.GetNode().GetInstanceId()).RemoveBehaviour(behaviour);
    if (behaviour.id.objBt != ComponentId::None)
        _idLookup.at(behaviour.id.objBt).RemoveBehaviour(behaviour);
}

void BaseBehaviourLibrary::SetComponentId(CustomBehaviour& behaviour, const ComponentId& id) {
    // The old entry has to be cleared while the record still holds the old key.
    if (behaviour.id.objBt != ComponentId::None)
        _idLookup.at(behaviour.id.objBt).RemoveBehaviour(behaviour);
    behaviour.id = id;
    // The assignment replaced the whole record, _goInsId included, which ComponentId::Of leaves at
    // 0, so it is filled in again.
    behaviour.RefreshIds();
    if (id.objBt != ComponentId::None)
        _idLookup[id.objBt].AddBehaviour(behaviour);
}

// RefreshIds is not called here, so the node index goes by the _goInsId that each record holds by
// then.
void BaseBehaviourLibrary::SyncLibrary(const Behaviours& added) {
    for (const auto& behaviour : added)
        behaviour->SetLibrary(*this);
    _typeLookUp.GenerateLookUp(added);
    for (const auto& behaviour : added)
        AddToNodeAndIdIndexes(*behaviour);
}

// A node's id is never used again, so the entries of destroyed nodes go too: a kept library would
// otherwise grow with every visit to its scene.
void BaseBehaviourLibrary::PurgeLibrary() {
    _typeLookUp.Purge();
    for (auto& [id, lookUp] : _idLookup)
        lookUp.Purge();
    for (auto entry = _goLookup.begin(); entry != _goLookup.end();) {
        // An entry goes only if this purge took something out and left nothing. One emptied by
        // plain unregistering stays, since its node may still live.
        const bool nodeIsGone = entry->second.Purge() > 0 && entry->second.IsEmpty();
        entry = nodeIsGone ? _goLookup.erase(entry) : std::next(entry);
    }
}

std::string BaseBehaviourLibrary::DescribeMissingId(std::int32_t objBt) {
    return fmt::format(
        "No component of id {0} present in lookup, Make sure to scan library once or instantiate via "
        "CustomBehaviour",
        objBt);
}

TypeLookUp& BaseBehaviourLibrary::GetSceneObjectLookUp(int instanceId) {
    if (!HasSceneObject(instanceId))
        throw std::out_of_range(fmt::format("The node {} is not registered in {}", instanceId, _sceneId.id));
    return _goLookup.at(instanceId);
}

// Needs RegisterInRoot to have run, as _rootLibrary is empty before that.
ILibrary& BaseBehaviourLibrary::GetOtherLibrary(std::string_view libraryId) {
    return _rootLibrary->GetSceneLibraryById(libraryId);
}

}  // namespace MorvaneFramework
