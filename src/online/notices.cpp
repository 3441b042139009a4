/*
 * Looks the view up anew on each call and holds no pointer between calls, so callers may change
 * scenes freely and need not check that a view exists.
 */
#include "online/notices.h"

#include "screens/common/buffering_view.h"
#include "screens/common/toast_massage_view.h"

namespace Zuvo::Dadova {

void ShowBusyView(bool isShown) {
    if (const auto view = CustomBehaviour::FindObjFromLibrary<BufferingView>())
        isShown ? view->ShowView() : view->HideView();
}

void ShowNotice(const std::string& term, engine::Caption value) {
    if (const auto toast = CustomBehaviour::FindObjFromLibrary<ToastMassageView>())
        toast->ShowView(term, std::move(value));
}

}  // namespace Zuvo::Dadova
