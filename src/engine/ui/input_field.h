#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/input/handlers.h"

namespace engine {

class Text;

// One line that the player types after tapping it. Typing adds at the end, and backspace takes from there.
class InputField : public Component, public TapHandler, public TypingHandler {
public:
    Ref<Text> label;
    // Shown while the field is empty.
    Ref<Text> placeholder;
    // A child of the label's node.
    Ref<Node> caret;
    // In characters; 0 for no limit of the field's own.
    int characterLimit = 0;
    bool digitsOnly = false;

    Event<const std::string&> onValueChanged;
    // When the field loses the keyboard, by Enter or by a tap elsewhere.
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    void Focus();
    bool IsFocused() const;

    bool AcceptsTaps() const override { return _interactable; }
    void OnTap(const PointerEvent&) override { Focus(); }
    void OnTextTyped(std::string_view text) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;
    void OnEnable() override { Show(); }
    void OnDisable() override { Unfocus(); }

private:
    void Unfocus();
    void Show();
    Task Blink();

    std::string _text;
    bool _interactable = true;
};

}  // namespace engine
