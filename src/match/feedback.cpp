#include "match/feedback.h"

#include "core/audio/sound_manager.h"
#include "core/shell/overlays.h"

namespace Zuvo::Dadova {

void PlaySound(SFXType type) {
    Sounds().PlaySfx(type);
}

void ShowToast(const std::string& term, Caption value1, Caption value2, Caption value3) {
    if (const Ref<IToast> toast = CustomBehaviour::FindObjFromLibrary<IToast>())
        toast->ShowView(term, std::move(value1), std::move(value2), std::move(value3));
}

}  // namespace Zuvo::Dadova
