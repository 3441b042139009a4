#pragma once

#include "core/behaviour.h"

namespace Zuvo::PlayerProfile {

// Shows a short message on a panel that then hides itself.
class MessageViewHandler : public CustomBehaviour {
public:
    Ref<Text> messageText;
    Ref<Node> messageSceneObject;

    void ShowMessage(const std::string& text);

private:
    Task ShowForAWhile();

    TaskHandle _hide;
};

}  // namespace Zuvo::PlayerProfile
