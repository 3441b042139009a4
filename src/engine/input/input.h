#pragma once

#include "engine/core/ref.h"
#include "engine/input/handlers.h"

namespace engine {

class Component;
class Node;

// The current app's input, for code that asks once a frame.
namespace Input {

bool WasKeyPressed(Key key);
bool WasPointerPressed();
bool WasPointerReleased();
bool IsPointerDown();
Vec2 GetPointerPosition();
// The control that the last press was on, if it was on one.
Ref<Node> GetSelected();

// Gives the keyboard to a component that is a TypingHandler, or with null to nobody.
void SetFocus(Component* component);
bool HasFocus(const Component& component);

}  // namespace Input

}  // namespace engine
