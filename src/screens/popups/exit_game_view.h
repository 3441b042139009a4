#pragma once

#include "core/device.h"
#include "core/shell/base_view.h"
#include "platform/system.h"

namespace Zuvo::Dadova {

// Asks before the back key closes the app.
class ExitGameView : public BaseView {
public:
    void OnYesButtonClicked() { Device().system.Quit(); }
    void OnNoButtonClicked() { HideView(); }
};

}  // namespace Zuvo::Dadova
