#pragma once

#include "core/device.h"
#include "platform/system.h"
#include "screens/common/base_view.h"

namespace Zuvo::Dadova {

// Asks before the back key closes the app.
class ExitGameView : public BaseView {
public:
    void OnYesButtonClicked() { Device().system.Quit(); }
    void OnNoButtonClicked() { HideView(); }
};

}  // namespace Zuvo::Dadova
