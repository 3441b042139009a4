#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/input/handlers.h"

namespace engine {

// Makes its node a button: it sinks while pressed, and turns grey while it is not interactable.
class Button : public Component, public TapHandler {
public:
    explicit Button(Action action = {});

    Event<> onClick;
    // Off for a backdrop or a wide row.
    bool sinks = true;
    // Off for a button whose owner shows that state in another way, such as a selected tab.
    bool turnsGrey = true;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    bool AcceptsTaps() const override { return _interactable; }
    void OnPointerDown(const PointerEvent&) override { SetSunk(sinks); }
    void OnPointerUp(const PointerEvent&) override { SetSunk(false); }
    void OnTap(const PointerEvent&) override { onClick.Raise(); }
    void OnDisable() override { SetSunk(false); }

private:
    void SetSunk(bool sunk);

    bool _interactable = true;
};

}  // namespace engine
