/*
 * Answers from the state of the current runtime's input dispatcher, which renews the pressed,
 * released and key values at each Dispatch.
 */
#include "engine/input/input.h"

#include "engine/core/runtime.h"
#include "engine/input/input_dispatcher.h"

namespace engine::Input {
namespace {

const InputState& GetState() {
    return Runtime::Current().GetInput().GetState();
}

}  // namespace

bool WasKeyPressed(Key key) {
    // An empty optional equals no key, so a frame without a key answers false.
    return GetState().key == key;
}

bool WasPointerPressed() {
    return GetState().pressed;
}

bool WasPointerReleased() {
    return GetState().released;
}

bool IsPointerDown() {
    return GetState().down;
}

Vec2 GetPointerPosition() {
    return GetState().pointer.position;
}

Ref<Node> GetSelected() {
    return GetState().selected;
}

void SetFocus(Component* component) {
    Runtime::Current().GetInput().SetFocus(component);
}

bool HasFocus(const Component& component) {
    return GetState().focus == &component;
}

}  // namespace engine::Input
