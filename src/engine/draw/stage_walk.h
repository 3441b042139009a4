#pragma once

#include <vector>

#include "engine/core/node.h"

namespace engine {

// A node with all that it inherits from its ancestors.
struct Placement {
    Node* node = nullptr;
    Affine transform;
    Rect clip;
    float alpha = 1;
    float zoom = 1;
    int layer = 0;
    int order = 0;
    bool grey = false;
    bool interactable = true;
};

// Lists the nodes that show or take taps, from back to front.
class StageWalk {
public:
    static void ListDrawn(Node& root, std::vector<Placement>& drawn);
    // Every node with graphics, shown or not.
    static void ListAll(Node& root, std::vector<Placement>& found);
    // Where the node would be drawn, were it shown.
    static Placement Place(Node& node);
    static std::vector<Placement> ListTapTargets(Node& root);

    static const std::vector<Graphic*>& GetGraphics(const Node& node) { return node._graphics; }
    static bool BlocksTaps(const Node& node) { return node._blocksTaps; }
    static bool IsCached(const Node& node) { return node._cached; }
    // Changes whenever something that the node shows does; unique to the node within its runtime.
    static std::size_t GetLooks(const Node& node) {
        return static_cast<std::size_t>(node._looks << 32 | static_cast<std::uint32_t>(node._instanceId));
    }
    static Rect GetTapRect(const Node& node) { return node.GetRect().Expand(node._tapMargin); }

private:
    static void List(Node& root, bool forDrawing, std::vector<Placement>& found);
    static void Visit(Node& node, Placement place, bool forDrawing, std::vector<Placement>& found);
};

}  // namespace engine
