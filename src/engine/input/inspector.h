#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace engine {

class Runtime;

// A node on screen that shows text or takes taps.
struct VisibleNode {
    Ref<Node> node;
    std::string path;
    // A control without a text of its own gives that of its first label.
    std::string text;
    // The part that is not clipped away, in canvas units.
    Rect rect;
    // A tap at the centre of `rect` reaches it.
    bool tappable = false;
};

// What a player can tap, then what they can read, each from back to front: the driver's view of the game.
std::vector<VisibleNode> ListVisibleNodes(Runtime& runtime);
// Only what a tap reaches, without paths or texts. Much cheaper, for simulations.
std::vector<VisibleNode> ListTappableNodes(Runtime& runtime);

// Whether a node's path ends in these whole names, such as "Panel/Close"; an ending that starts with "/" may
// also end a name.
bool HasPathEnding(std::string_view path, std::string_view ending);

}  // namespace engine
