#pragma once

#include "core/audio/sound_manager.h"
#include "core/lookup.h"

// What most buttons do.
namespace Zuvo {

inline void PlayClick() {
    Sounds().PlaySfx(SFXType::Clicked);
}

template <class View>
void ClickAndShow() {
    PlayClick();
    InScene<View>().ShowView();
}

}  // namespace Zuvo
