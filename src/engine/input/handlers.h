#pragma once

#include <string_view>

#include "engine/math/vec.h"

namespace engine {

// Positions are in canvas units from the top left.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    // Since the last event.
    Vec2 delta{};
};

// For a component that takes taps on its node. A tap on a child that takes none comes up to it.
class TapHandler {
public:
    // While false, the node still stops taps.
    virtual bool AcceptsTaps() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when a drag takes the pointer over.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Pressed and released on this node.
    virtual void OnTap(const PointerEvent&) {}

protected:
    ~TapHandler() = default;
};

// For a component that takes drags that begin on its node or on a child.
class DragHandler {
public:
    // A drag that it declines goes on up, so a list can scroll inside a pager.
    virtual bool AcceptsDrag(bool /*horizontal*/) const { return true; }
    // The event's position is still the press position.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // The mouse wheel, in notches away from the player. False passes it on up.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

// A letter key is its lower-case character: Key{'d'}.
enum class Key : int { Back = 27, Enter = 13, Backspace = 8 };

// For the component that has the keyboard (Input::SetFocus).
class TypingHandler {
public:
    virtual void OnTextTyped(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~TypingHandler() = default;
};

}  // namespace engine
