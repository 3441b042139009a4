#pragma once

#include "engine/ui/text.h"
#include "framework/custom_behaviour.h"

namespace MorvaneFramework::Samples {

class IMoveTimerView {
public:
    virtual void SetText(const std::string& text) = 0;

protected:
    ~IMoveTimerView() = default;
};

// A view that its users find by its interface alone.
class MoveTimerView : public CustomBehaviour, public IMoveTimerView {
public:
    engine::Ref<engine::Text> label;

    void SetText(const std::string& text) override { label->SetPlainText(text); }
};

}  // namespace MorvaneFramework::Samples
