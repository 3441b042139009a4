/*
 * Lists the controls and labels on screen. ListControls takes its candidates from the targets of a
 * HitTest and ListLabels from the drawn nodes; ListVisibleNodes then joins them, giving a control
 * the text of the first label within it. Both public lists hold a Runtime::Scope for the given
 * runtime while they walk its tree.
 */
#include "engine/input/inspector.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Compared with the node's alpha times that of the text colour: 0.05 and 0.1 make 0.005, which
// drops the label.
constexpr float kFaintest = 0.01f;

Rect GetShownRect(const Placement& place, const Rect& local) {
    return place.transform.Apply(local).Intersect(place.clip);
}

Rect GetTapArea(const Node& node) {
    const Ref<Collider> collider = node.Get<Collider>();
    // A radius of 40 gives the square from -40 to 40 around the node's origin, not the circle
    // itself.
    return collider && collider->radius > 0 ? Rect{}.Expand(collider->radius) : node.GetRect();
}

std::vector<VisibleNode> ListControls(Node& root) {
    const HitTest test(root);
    std::vector<VisibleNode> controls;
    for (const Placement& place : test.GetTargets()) {
        const Rect rect = GetShownRect(place, GetTapArea(*place.node));
        if (rect.IsEmpty() || GetHandlers<TapHandler>(*place.node).empty())
            continue;
        // A control whose centre is covered by another is still listed, but as not tappable.
        controls.push_back({place.node, "", "", rect, test.FindTapTarget(rect.GetCenter()) == place.node});
    }
    return controls;
}

std::vector<VisibleNode> ListLabels(Node& root) {
    std::vector<Placement> drawn;
    StageWalk::ListDrawn(root, drawn);
    std::vector<VisibleNode> labels;
    for (const Placement& place : drawn) {
        const Ref<Text> text = place.node->Get<Text>();
        if (!text || !text->IsEnabled() || place.alpha * text->GetColor().a < kFaintest)
            continue;
        VisibleNode label{place.node, "", text->GetText(), GetShownRect(place, text->GetTextRect())};
        if (!label.text.empty() && !label.rect.IsEmpty())
            labels.push_back(std::move(label));
    }
    return labels;
}

}  // namespace

std::vector<VisibleNode> ListVisibleNodes(Runtime& runtime) {
    const Runtime::Scope scope(runtime);
    std::vector<VisibleNode> nodes = ListControls(runtime.GetRoot());
    std::vector<VisibleNode> labels = ListLabels(runtime.GetRoot());
    for (VisibleNode& control : nodes) {
        const auto label =
            std::ranges::find_if(labels, [&](const auto& l) { return l.node->IsWithin(*control.node); });
        if (label == labels.end())
            continue;
        control.text = label->text;
        // A label on the control's own node would be listed twice, so it goes; one on a node below
        // the control stays as an entry of its own.
        if (label->node == control.node)
            labels.erase(label);
    }
    nodes.insert(nodes.end(), labels.begin(), labels.end());
    for (VisibleNode& node : nodes)
        node.path = node.node->GetPath();
    return nodes;
}

std::vector<VisibleNode> ListTappableNodes(Runtime& runtime) {
    const Runtime::Scope scope(runtime);
    std::vector<VisibleNode> nodes = ListControls(runtime.GetRoot());
    std::erase_if(nodes, [](const VisibleNode& node) { return !node.tappable; });
    return nodes;
}

bool HasPathEnding(std::string_view path, std::string_view ending) {
    // "Close" ends "Panel/Close" because a slash stands before it, while "lose" does not. Equal
    // sizes are tested first, as there is then no character before the ending to look at.
    return path.ends_with(ending) && (path.size() == ending.size() || ending.starts_with('/') ||
                                      path[path.size() - ending.size() - 1] == '/');
}

}  // namespace engine
