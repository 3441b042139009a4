#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// Asks before leaving a match, and says what leaving costs.
class QuitPopup : public BaseView {
public:
    Ref<Text> quitDescription;

    void ShowView() override;
    void OnYesButtonClick();
    void OnNoButtonClick() { OnCloseButtonClick(); }
};

}  // namespace Zuvo::Dadova
