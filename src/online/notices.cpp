#include "online/notices.h"

#include "screens/common/buffering_view.h"
#include "screens/common/toast_massage_view.h"

namespace Zuvo::Dadova {

void ShowBusyView(bool isShown) {
    if (const auto view = CustomBehaviour::FindObjFromLibrary<BufferingView>())
        isShown ? view->ShowView() : view->HideView();
}

bool IsBusyViewShown() {
    const auto view = CustomBehaviour::FindObjFromLibrary<BufferingView>();
    return view && view->IsActiveAndEnabled();
}

void ShowNotice(const std::string& term) {
    if (const auto toast = CustomBehaviour::FindObjFromLibrary<ToastMassageView>())
        toast->ShowView(term);
}

}  // namespace Zuvo::Dadova
