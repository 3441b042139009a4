#include "match/feedback.h"

#include "core/audio/sound_manager.h"
#include "screens/common/toast_massage_view.h"

namespace Zuvo::Dadova {

void PlaySound(SFXType type) {
    Sounds().PlaySfx(type);
}

void ShowToast(const std::string& term, Caption value1, Caption value2, Caption value3) {
    if (const Ref<ToastMassageView> toast = CustomBehaviour::FindObjFromLibrary<ToastMassageView>())
        toast->ShowView(term, std::move(value1), std::move(value2), std::move(value3));
}

}  // namespace Zuvo::Dadova
