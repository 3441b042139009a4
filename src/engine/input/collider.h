#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/input/handlers.h"

namespace engine {

// A tap area on the board: a circle about the node's pivot, or without a radius the node's rectangle.
// Where colliders overlap, the one whose centre is nearest takes the tap.
class Collider : public Component, public TapHandler {
public:
    explicit Collider(float circleRadius = 0, int layerNumber = 0)
        : radius(circleRadius), layer(layerNumber) {}

    float radius;
    // From 0 to 31, for ray casts.
    int layer;
    Event<> onTap;

    // `point` is in the node's own space.
    bool Contains(Vec2 point) const;
    void OnTap(const PointerEvent&) override { onTap.Raise(); }
};

// The enabled colliders at a world point on the layers whose bits are set, nearest first, whatever
// covers them.
std::vector<Ref<Collider>> RaycastAll(Vec2 point, unsigned layerMask = ~0u);
Ref<Collider> Raycast(Vec2 point, unsigned layerMask = ~0u);

}  // namespace engine
