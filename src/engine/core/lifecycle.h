#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// Calls the hooks of one app's components. Plain pointers are safe here: nothing is freed before Sweep.
class Lifecycle {
public:
    // Brings each component in line with its node, in execution order.
    void Refresh(std::vector<Component*> components);
    void Refresh(Component& component);
    void RefreshListing(Component& component);
    // A component added to an active node waits here until whoever added it has wired it.
    void AddPending(Component& component) { _pending.push_back(&component); }
    void CreatePending();
    void StartPending();
    void Update() { Visit(&Component::_hasUpdate, &Component::OnUpdate); }
    void LateUpdate() { Visit(&Component::_hasLateUpdate, &Component::OnLateUpdate); }

    // Disables and destroys the components, which stay alive until all of them have been told.
    void End(const std::vector<Component*>& components);
    void Bury(std::unique_ptr<Object> dead) { _graveyard.push_back(std::move(dead)); }
    // Frees the dead. No hook or task may be on the stack.
    void Sweep();

private:
    void Visit(bool Component::*wanted, void (Component::*hook)());

    std::vector<Component*> _pending;
    std::vector<Component*> _unstarted;
    std::vector<Component*> _updated;
    bool _hasStaleListings = false;
    std::vector<std::unique_ptr<Object>> _graveyard;
};

}  // namespace engine
