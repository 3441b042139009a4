#pragma once

#include <vector>

#include "engine/draw/stage_walk.h"
#include "engine/input/handlers.h"

namespace engine {

// The node's enabled components that implement a handler interface.
template <class Handler>
std::vector<Ref<Handler>> GetHandlers(const Node& node) {
    std::vector<Ref<Handler>> handlers;
    for (const auto& component : node.GetComponents()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled())
            handlers.emplace_back(handler);
    }
    return handlers;
}

// Finds what lies under a point, as the tree stood when this was made.
class HitTest {
public:
    explicit HitTest(Node& root);

    // The front node that stops the pointer; null when there is none or when it is not interactable.
    Node* FindNode(Vec2 point) const;
    // The node whose tap handlers a tap there would reach.
    Node* FindTapTarget(Vec2 point) const;
    const std::vector<Placement>& GetTargets() const { return _targets; }

private:
    std::vector<Placement> _targets;
};

}  // namespace engine
