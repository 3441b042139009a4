/*
 * Walks the node tree depth first, passing a Placement by value so that each child starts from
 * what its parent has accumulated and siblings do not affect each other. One walk serves both
 * drawing and taps, with different tests for what to list, and the list is then put in order of
 * layer and order. Place instead gathers a single node's zoom and grey by climbing its parents.
 */
#include "engine/draw/stage_walk.h"

#include <algorithm>

namespace engine {
namespace {

// How a pressed button is drawn: a little smaller, towards its lower edge. Taps find it where it was.
Affine Sink(const Rect& rect) {
    const Vec2 scale{0.96f, 0.93f};
    // This point stays put: for a rectangle of 100 by 50 at the origin it is (50, 45), so the top
    // edge moves down by 3.15 and the bottom edge up by only 0.35.
    const Vec2 fixed = rect.min + rect.size * Vec2{0.5f, 0.9f};
    return {{scale.x, 0}, {0, scale.y}, fixed - fixed * scale};
}

}  // namespace

void StageWalk::ListDrawn(Node& root, std::vector<Placement>& drawn) {
    drawn.clear();
    List(root, true, drawn);
}

void StageWalk::ListAll(Node& node, std::vector<Placement>& found) {
    if (!node._graphics.empty())
        found.push_back({.node = &node});
    for (const auto& child : node._children) {
        if (!child->_dying)
            ListAll(*child, found);
    }
}

Placement StageWalk::Place(Node& node) {
    Placement place{.node = &node, .transform = node.GetWorldTransform()};
    for (const Node* at = &node; at; at = at->_parent) {
        place.zoom *= at->_zoom;
        place.grey |= at->_grey;
    }
    return place;
}

std::vector<Placement> StageWalk::ListTapTargets(Node& root) {
    std::vector<Placement> targets;
    List(root, false, targets);
    return targets;
}

void StageWalk::List(Node& root, bool forDrawing, std::vector<Placement>& found) {
    Visit(root, {.clip = root.GetRect()}, forDrawing, found);
    const auto depth = [](const Placement& place) { return std::pair(place.layer, place.order); };
    // The sort must be stable: placements of equal depth keep tree order, a parent before its
    // children.
    if (!std::ranges::is_sorted(found, {}, depth))
        std::ranges::stable_sort(found, {}, depth);
}

void StageWalk::Visit(Node& node, Placement place, bool forDrawing, std::vector<Placement>& found) {
    // Transparency hides a branch from drawing only; it can still take taps.
    if (!node._visible || (forDrawing && node._alpha <= 0))
        return;
    place.node = &node;
    place.transform = place.transform * node.GetLocalTransform();
    if (forDrawing && node._sunk)
        place.transform = place.transform * Sink(node.GetRect());
    place.alpha *= node._alpha;
    place.zoom *= node._zoom;
    place.grey |= node._grey;
    place.interactable &= node._interactable;
    // A node with a layer of its own starts counting afresh; otherwise orders add up, so 2 under
    // 10 gives 12.
    place.order = node._layer ? node._order : place.order + node._order;
    place.layer = node._layer.value_or(place.layer);

    if (forDrawing ? !node._graphics.empty() : node._blocksTaps || node._hasHandlers)
        found.push_back(place);
    // Narrowed after the node itself was listed, so its own clip binds only its descendants.
    if (node._clips)
        place.clip = place.clip.Intersect(place.transform.Apply(node.GetRect()));
    if (place.clip.IsEmpty())
        return;
    for (const auto& child : node._children) {
        if (child->_active)
            Visit(*child, place, forDrawing, found);
    }
}

}  // namespace engine
