/*
 * Puts a text on a panel, shows the panel for two seconds and then hides it.
 */
#include "inventory/profile/message_view_handler.h"

#include "engine/ui/text.h"

namespace Zuvo::PlayerProfile {

void MessageViewHandler::ShowMessage(const std::string& text) {
    // Without this the timer of an earlier message would hide the new one too soon.
    StopTask(_hide);
    messageText->SetText(text);
    _hide = StartTask(ShowForAWhile());
}

Task MessageViewHandler::ShowForAWhile() {
    constexpr float kShownTime = 2;
    messageSceneObject->SetActive(true);
    co_await Seconds(kShownTime);
    messageSceneObject->SetActive(false);
}

}  // namespace Zuvo::PlayerProfile
