/*
 * Stacks mask, avatar and frame in that order, so the frame covers the avatar's edge.
 */
#include "scenes/inventory/portrait.h"

#include "scenes/kit/widgets.h"

namespace Zuvo::Dadova {

PortraitParts AddPortrait(Node& parent, std::string name, float side) {
    constexpr float kAvatarShare = 0.54f;
    Node& node = parent.AddChild(std::move(name)).Size(side);
    Image& mask = kit::Icon(node, "Mask", {}, side);
    Image& avatar = kit::Icon(node, "Avatar", {}, side * kAvatarShare);
    Image& frame = kit::Icon(node, "Frame", {}, side);
    // The braces follow the fields of Portrait, not the building order above.
    return {{avatar, frame, mask}, node};
}

}  // namespace Zuvo::Dadova
