#pragma once

#include "engine/core/node.h"

namespace engine {

class Painter;

// A component that draws. Whatever changes its looks calls Node::Redraw.
class Graphic : public Component {
public:
    // In the node's own space.
    virtual void Draw(Painter& painter) const = 0;
    // False when it may reach well outside the node's rectangle, so that it is never culled.
    virtual bool StaysInRect() const { return true; }
    // Makes, ahead of time, what drawing it would make: the painter draws nothing meanwhile.
    virtual void Preload(Painter& painter) const { Draw(painter); }
};

}  // namespace engine
