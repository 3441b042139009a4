#pragma once

#include "engine/ui/button.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    // Whether a tap may turn the last one off.
    bool allowSwitchOff = false;

    Ref<Toggle> GetActiveToggle() const;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> _toggles;
};

// A button that is on or off.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    // The nodes that are active while it is on and while it is off; either may be empty.
    void SetLooks(Ref<Node> whenOn, Ref<Node> whenOff);
    void SetGroup(ToggleGroup& group);

    void OnTap(const PointerEvent& event) override;

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool _on = false;
    Ref<Node> _whenOn;
    Ref<Node> _whenOff;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
