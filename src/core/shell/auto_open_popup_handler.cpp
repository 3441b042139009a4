/*
 * Queues views that may open by themselves and opens the first one that is willing. Views join
 * through AddView or AddViews; Init then collects their IAutoOpenable references and locks the
 * queue, and StartShowPopups walks those references in order. Until Init has run, StartShowPopups
 * has nothing to walk and returns false.
 */
#include "core/shell/auto_open_popup_handler.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Zuvo::Dadova {

void AutoOpenPopupHandler::Init() {
    openingInProgress = true;
    for (const Ref<BaseView>& view : autoOpenableViews) {
        if (const auto openable = view.As<IAutoOpenable>()) {
            autoOpenables.push_back(openable);
        } else {
            Log::Warning(fmt::format("AutoOpenPopupHandler.Init: view {0} does not implement IAutoOpenable",
                                     view ? view->GetNode().GetName() : ""));
        }
    }
}

// Each call starts again at the front, so an earlier popup that can show goes before the later
// ones.
bool AutoOpenPopupHandler::StartShowPopups() {
    for (const Ref<IAutoOpenable>& popup : autoOpenables) {
        if (popup && popup->CanShowPopup()) {
            popup->ShowPopup();
            return true;
        }
    }
    return false;
}

void AutoOpenPopupHandler::AddView(Ref<BaseView> view, int customIndex) {
    if (openingInProgress)
        return Log::Warning(
            "AutoOpenPopupHandler.AddView: cannot add view while auto-opening is in progress");
    AddViews({view}, customIndex);
}

void AutoOpenPopupHandler::AddViews(const std::vector<Ref<BaseView>>& views, int customIndex) {
    if (openingInProgress)
        return Log::Warning(
            "AutoOpenPopupHandler.AddViews: cannot add views while auto-opening is in progress");
    // std::ssize is signed, so kAtEnd compares as -1. With three views queued, kAtEnd and 0 to 3
    // pass, 3 also meaning the end, and 4 throws.
    if (customIndex < kAtEnd || customIndex > std::ssize(autoOpenableViews))
        throw std::out_of_range("AutoOpenPopupHandler.AddViews: no such place in the queue");
    const auto place =
        customIndex == kAtEnd ? autoOpenableViews.end() : autoOpenableViews.begin() + customIndex;
    autoOpenableViews.insert(place, views.begin(), views.end());
}

}  // namespace Zuvo::Dadova
