/*
 * Finds the colliders under a world point by mapping the point into the space of each tap target's
 * node, and sorts the hits by how far their nodes are from it.
 */
#include "engine/input/collider.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/draw/stage_walk.h"

namespace engine {

bool Collider::Contains(Vec2 point) const {
    return radius > 0 ? Length(point) <= radius : GetNode().GetRect().Contains(point);
}

std::vector<Ref<Collider>> RaycastAll(Vec2 point, unsigned layerMask) {
    std::vector<Ref<Collider>> hits;
    for (const Placement& place : StageWalk::ListTapTargets(Runtime::Current().GetRoot())) {
        const Ref<Collider> collider = place.node->Get<Collider>();
        // Layer 3 passes a mask of 8, as 8 >> 3 is 1. Invertibility is tested before the inverse
        // is taken.
        if (collider && collider->IsEnabled() && (layerMask >> collider->layer & 1) &&
            place.transform.IsInvertible() && collider->Contains(place.transform.Inverse().Apply(point)))
            hits.push_back(collider);
    }
    // At equal distances the hits keep the walk's order, back to front.
    std::ranges::stable_sort(
        hits, {}, [&](const auto& hit) { return Length(hit->GetNode().GetWorldPosition() - point); });
    return hits;
}

Ref<Collider> Raycast(Vec2 point, unsigned layerMask) {
    const auto hits = RaycastAll(point, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
