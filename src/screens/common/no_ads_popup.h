#pragma once

#include "core/audio/sound_manager.h"
#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// Tells the player that no rewarded ad came in time.
class NoAdsPopup : public BaseView {
public:
    void ShowView() override {
        Sounds().PlaySfx(SFXType::Popup);
        BaseView::ShowView();
    }
};

}  // namespace Zuvo::Dadova
