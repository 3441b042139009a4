/*
 * Answers which node a point reaches, from placements listed once at construction. FindNode walks
 * them from the front to the back and tests each with Covers; FindTapTarget climbs from its result
 * to the first node with tap handlers. The list is a snapshot, so a changed tree needs a new
 * HitTest.
 */
#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/input/collider.h"

namespace engine {
namespace {

bool Covers(const Placement& place, Vec2 point) {
    if (!place.clip.Contains(point) || !place.transform.IsInvertible())
        return false;
    // The clip is tested with the point as given, the shape in the node's own space. A collapsed
    // map has only the identity for an inverse, so it was refused above.
    const Vec2 local = place.transform.Inverse().Apply(point);
    const Node& node = *place.node;
    if (const Ref<Collider> collider = node.Get<Collider>())
        return collider->IsEnabled() && collider->Contains(local);
    return StageWalk::GetTapRect(node).Contains(local) &&
           (StageWalk::BlocksTaps(node) || !GetHandlers<TapHandler>(node).empty() ||
            !GetHandlers<DragHandler>(node).empty());
}

}  // namespace

HitTest::HitTest(Node& root) : _targets(StageWalk::ListTapTargets(root)) {}

// Pawns crowd each other, so of the colliders under the point the nearest wins, not the front one.
Node* HitTest::FindNode(Vec2 point) const {
    const auto distance = [&](const Placement& place) { return Length(place.transform.origin - point); };
    const Placement* best = nullptr;
    for (auto place = _targets.rbegin(); place != _targets.rend(); ++place) {
        if (!Covers(*place, point))
            continue;
        const bool isCollider = static_cast<bool>(place->node->Get<Collider>());
        if (!best || (isCollider && distance(*place) < distance(*best)))
            best = &*place;
        if (!isCollider)
            break;
    }
    // Tested only on the winner, so a node that is not interactable still hides what lies behind
    // it.
    return best && best->interactable ? best->node : nullptr;
}

Node* HitTest::FindTapTarget(Vec2 point) const {
    for (Node* node = FindNode(point); node; node = node->GetParent()) {
        const auto handlers = GetHandlers<TapHandler>(*node);
        if (!handlers.empty())
            return std::ranges::any_of(handlers, [](const auto& h) { return h->AcceptsTaps(); }) ? node
                                                                                                 : nullptr;
        // A panel keeps its taps from a backdrop that closes it.
        if (StageWalk::BlocksTaps(*node))
            break;
    }
    return nullptr;
}

}  // namespace engine
