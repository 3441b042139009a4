/*
 * Keeps one line of typed text and brings its label, placeholder and caret into step with it.
 * Typing and backspace both go through SetText, which filters, cuts, shows and announces the
 * result. Gaining focus starts the caret's blinking; losing it stops the blinking and ends the
 * edit.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr double kBlinkTime = 0.5;
constexpr int kLongestText = 256;

}  // namespace

void InputField::SetText(const std::string& text) {
    std::u32string letters = DecodeUtf8(text);
    // Filtering comes before the cut, so dropped letters don't use up the limit: with digits only
    // and a limit of 3, "1a234" becomes "123".
    std::erase_if(letters, [&](char32_t c) { return c < U' ' || (digitsOnly && (c < U'0' || c > U'9')); });
    const std::string accepted =
        EncodeUtf8(letters.substr(0, characterLimit > 0 ? characterLimit : kLongestText));
    if (accepted == _text)
        return;
    _text = accepted;
    Show();
    // Passes the local copy, which stays as it is even if a handler sets the text again.
    onValueChanged.Raise(accepted);
}

void InputField::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable)
        Unfocus();
}

void InputField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled())
        return;
    Input::SetFocus(this);
    Show();
    StartTask(Blink());
}

bool InputField::IsFocused() const {
    return Input::HasFocus(*this);
}

void InputField::Unfocus() {
    if (IsFocused())
        Input::SetFocus(nullptr);
}

void InputField::OnTextTyped(std::string_view text) {
    SetText(_text + std::string(text));
}

void InputField::OnKey(Key key) {
    if (key == Key::Enter)
        Unfocus();
    if (key != Key::Backspace || _text.empty())
        return;
    std::u32string letters = DecodeUtf8(_text);
    // Works on decoded letters, since taking one byte could split a UTF-8 sequence.
    letters.pop_back();
    SetText(EncodeUtf8(letters));
}

void InputField::OnFocusLost() {
    StopAllTasks();
    Show();
    onEndEdit.Raise(std::string(_text));
}

void InputField::Show() {
    label->SetPlainText(_text);
    if (placeholder)
        placeholder->GetNode().SetActive(_text.empty() && !IsFocused());
    if (!caret)
        return;
    caret->SetActive(IsFocused());
    // Relative to the label's centre: a text ending at 140 in a node centred at 100 puts the caret
    // at 44.
    if (IsFocused())
        caret->SetPosition(
            {label->GetTextRect().GetMax().x - label->GetNode().GetRect().GetCenter().x + 4, 0});
}

Task InputField::Blink() {
    for (bool lit = true; caret; lit = !lit) {
        caret->SetVisible(lit);
        co_await RealSeconds(kBlinkTime);
    }
}

}  // namespace engine
