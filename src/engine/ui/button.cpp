/*
 * Subscribes an optional action to the click event and passes the button's grey and sunken states
 * to its node.
 */
#include "engine/ui/button.h"

namespace engine {

Button::Button(Action action) {
    if (action)
        onClick.Subscribe(std::move(action));
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (turnsGrey)
        GetNode().SetGrey(!interactable);
}

void Button::SetSunk(bool sunk) {
    if (std::exchange(GetNode()._sunk, sunk) != sunk)
        GetNode().Redraw();
}

}  // namespace engine
