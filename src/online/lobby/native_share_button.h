#pragma once

#include "core/behaviour.h"
#include "platform/system.h"

namespace Zuvo::Dadova {

// Sends an invitation with the lobby's room code through the device's share sheet.
class NativeShareButton : public CustomBehaviour {
public:
    std::string storeTitle;

    void OnRoomCodeShareButtonClicked() { StartTask(ShareRoomName()); }
    void OnShareCompleted(platform::ShareResult result, const std::string& shareTarget);

private:
    Task ShareRoomName();
};

}  // namespace Zuvo::Dadova
