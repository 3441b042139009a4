/*
 * Switches between two looks and, within a group, turns the previous toggle off when another comes
 * on. Taps and setters all pass through Set, which ignores a state that already holds.
 */
#include "engine/ui/toggle.h"

namespace engine {

Ref<Toggle> ToggleGroup::GetActiveToggle() const {
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle && toggle->IsOn())
            return toggle;
    }
    return nullptr;
}

void Toggle::SetLooks(Ref<Node> whenOn, Ref<Node> whenOff) {
    _whenOn = whenOn;
    _whenOff = whenOff;
    ShowState();
}

void Toggle::SetGroup(ToggleGroup& group) {
    _group = group;
    group._toggles.emplace_back(this);
}

void Toggle::OnTap(const PointerEvent& event) {
    // The tap itself still reaches the button below.
    if (!_on || !_group || _group->allowSwitchOff)
        SetOn(!_on);
    Button::OnTap(event);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _on)
        return;
    // Looked up before _on changes, or the search could find this toggle itself.
    const Ref<Toggle> previous = on && _group ? _group->GetActiveToggle() : nullptr;
    _on = on;
    ShowState();
    if (previous)
        previous->Set(false, notify);
    if (notify)
        onValueChanged.Raise(on);
}

void Toggle::ShowState() {
    if (_whenOn)
        _whenOn->SetActive(_on);
    if (_whenOff)
        _whenOff->SetActive(!_on);
}

}  // namespace engine
