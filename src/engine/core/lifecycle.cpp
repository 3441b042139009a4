/*
 * Decides when components get their hooks, from their flags and from whether their node is active.
 * Refresh brings a component in line with that state, with OnCreate once and then OnEnable or
 * OnDisable at each change. StartPending gives new ones their OnStart, after which Visit may call
 * their frame hooks. End runs the closing hooks, and Sweep later clears the lists.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {
namespace {

void Call(Component& component, void (Component::*hook)()) {
    RunContained(&component, [&] { (component.*hook)(); });
}

}  // namespace

void Lifecycle::Refresh(std::vector<Component*> components) {
    const auto order = [](const Component* component) { return component->GetExecutionOrder(); };
    // The sort is stable, so components of one rank keep the order in which they came.
    if (!std::ranges::is_sorted(components, {}, order))
        std::ranges::stable_sort(components, {}, order);
    for (Component* component : components)
        Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    // Asked again after OnCreate, since that hook may deactivate or destroy the node.
    const auto isLive = [&] { return !component._dying && component._node->IsActiveInHierarchy(); };
    if (isLive() && !std::exchange(component._created, true))
        Call(component, &Component::OnCreate);
    if (!isLive())
        component.StopAllTasks();

    const bool shouldRun = isLive() && component._enabled;
    if (shouldRun == component._running)
        return;
    // Set before the hook runs, so a nested Refresh sees the new state: an OnEnable that disables
    // its own component gets OnDisable at once.
    component._running = shouldRun;
    if (shouldRun && !component._started)
        _unstarted.push_back(&component);
    RefreshListing(component);
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::RefreshListing(Component& component) {
    if (!component._hasUpdate && !component._hasLateUpdate)
        return;
    // Only noted here, since Visit may be walking the list; Visit skips the entry by its flags
    // until Sweep removes it.
    if (!component._running || !component._updating)
        _hasStaleListings = true;
    else if (!std::exchange(component._listed, true))
        _updated.push_back(&component);
}

void Lifecycle::CreatePending() {
    // OnCreate may add further components, which land in the emptied list and get the next round.
    while (!_pending.empty())
        Refresh(std::exchange(_pending, {}));
}

void Lifecycle::StartPending() {
    for (CreatePending(); !_unstarted.empty(); CreatePending()) {
        for (Component* component : std::exchange(_unstarted, {})) {
            // A component that was disabled and enabled again may be listed twice, yet starts
            // once. One that is not running is dropped here, and Refresh lists it again when it
            // next runs.
            if (component->_running && !std::exchange(component->_started, true))
                Call(*component, &Component::OnStart);
        }
    }
}

void Lifecycle::Visit(bool Component::*wanted, void (Component::*hook)()) {
    // By index, since a hook may enable other components.
    for (std::size_t i = 0; i < _updated.size(); ++i) {
        Component& component = *_updated[i];
        if (component.*wanted && component._running && component._updating && component._started)
            Call(component, hook);
    }
}

void Lifecycle::End(const std::vector<Component*>& components) {
    std::vector<Component*> ending;
    for (Component* component : components) {
        // Ending a component twice, even from within its own hooks, has no further effect.
        if (!std::exchange(component->_dying, true))
            ending.push_back(component);
    }
    // Each pass covers the whole group before the next begins, so no OnDestroy runs before the
    // last OnDisable, and none is marked dead while hooks are still to run.
    for (Component* component : ending)
        Refresh(*component);
    for (Component* component : ending) {
        if (component->_created)
            Call(*component, &Component::OnDestroy);
    }
    for (Component* component : ending)
        component->MarkDead();
}

void Lifecycle::Sweep() {
    if (std::exchange(_hasStaleListings, false)) {
        std::erase_if(_updated, [](Component* component) {
            component->_listed = component->_running && component->_updating;
            return !component->_listed;
        });
    }
    if (_graveyard.empty())
        return;
    const auto isDead = [](const Component* component) { return !component->IsAlive(); };
    // The lists hold plain pointers, so the dead leave them before the graveyard is cleared.
    std::erase_if(_pending, isDead);
    std::erase_if(_unstarted, isDead);
    _graveyard.clear();
}

}  // namespace engine
