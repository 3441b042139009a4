/*
 * Passes the registering and unregistering of behaviours on to one current library that they all
 * share. Instantiate builds a subtree, Settle places it and creates its pending components, and
 * Register then files the behaviours found in it. Destroying a node runs the other way, with its
 * behaviours unregistered before the node goes. Library and AnyLibrary throw while no library is
 * set.
 */
#include "framework/custom_behaviour.h"

#include <stdexcept>

#include "engine/core/scenes.h"

namespace MorvaneFramework {
namespace {

constexpr const char* kScanAdvice =
    "Make sure to scan behaviours from scene library in editor or isntantiate from CustomBehaviour";

}  // namespace

engine::AppLocal<engine::Ref<ILibrary>> CustomBehaviour::_myLibrary;

ILibrary& CustomBehaviour::Library() const {
    if (ILibrary* library = _myLibrary->Get())
        return *library;
    throw std::logic_error("Scene library not assigned at (" + GetNode().GetName() + ") " + kScanAdvice);
}

ILibrary& CustomBehaviour::AnyLibrary() {
    if (ILibrary* library = _myLibrary->Get())
        return *library;
    throw std::logic_error(std::string("Scene library instance not found, ") + kScanAdvice);
}

// AddBehaviour and SyncLibrary call this, so the library that registered something last is the one
// that queries go to.
void CustomBehaviour::SetLibrary(ILibrary& library) const {
    if (*_myLibrary != &library)
        *_myLibrary = library;
}

void CustomBehaviour::CacheReference(CustomBehaviour& behaviour, bool entireHierarchy) const {
    entireHierarchy ? Register(Library(), behaviour.GetNode()) : Library().AddBehaviour(behaviour);
}

void CustomBehaviour::DeCacheReference(CustomBehaviour& behaviour, bool entireHierarchy) {
    if (!entireHierarchy)
        return GetMl()->CleanReferencesExplicitlyOf(behaviour);
    // The inner calls take the default of false, so the recursion is one level deep.
    for (const auto& each : behaviour.GetNode().GetAllInChildren<CustomBehaviour>())
        DeCacheReference(*each);
}

void CustomBehaviour::Destroy(CustomBehaviour* behaviour, bool destroySceneObject) {
    if (!behaviour)
        throw std::invalid_argument("Object you want to destory is null");
    if (destroySceneObject)
        return Destroy(behaviour->GetNode());
    behaviour->DestroyComponent();
    DeCacheReference(*behaviour);
}

void CustomBehaviour::Destroy(engine::Node& node) {
    for (const auto& behaviour : node.GetAllInChildren<CustomBehaviour>()) {
        if (behaviour)
            DeCacheReference(*behaviour);
    }
    // Comes last, because unregistering still reads the node's instance id.
    node.Destroy();
}

engine::Node& CustomBehaviour::GetParent(const Place& place) {
    return place.parent ? *place.parent : engine::Scenes::GetActiveRoot();
}

// A template may return a component from deep inside what it built, so this climbs to the node
// directly under the place's parent. With parent P, child A and grandchild B, starting at B gives
// A. If the parent is never met, the topmost node is the result.
engine::Node& CustomBehaviour::GetSubtree(engine::Node& inside, const Place& place) {
    engine::Node* node = &inside;
    while (node->GetParent() && node->GetParent() != &GetParent(place))
        node = node->GetParent();
    return *node;
}

void CustomBehaviour::Settle(engine::Node& subtree, const Place& place) {
    if (place.worldPositionStays)
        subtree.SetWorldPosition(subtree.GetPosition());
    if (place.position) {
        subtree.SetWorldPosition(*place.position);
        // The parent's own turn is taken off: 90 degrees wanted under a parent turned by 30 sets
        // 60.
        subtree.SetRotation(place.rotation - GetParent(place).GetWorldRotation());
    }
    // Runs after the placing, so that the components are created on a node already in position.
    engine::CreatePendingComponents(subtree);
}

void CustomBehaviour::Register(ILibrary& library, const engine::Node& subtree) {
    for (const auto& behaviour : subtree.GetAllInChildren<CustomBehaviour>()) {
        if (behaviour)
            library.AddBehaviour(*behaviour);
    }
}

}  // namespace MorvaneFramework
