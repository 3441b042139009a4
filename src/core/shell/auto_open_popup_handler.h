#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

class IAutoOpenable {
public:
    virtual void ShowPopup() = 0;
    virtual void HidePopup() = 0;
    virtual bool CanShowPopup() const = 0;

protected:
    ~IAutoOpenable() = default;
};

// A queue of popups that open by themselves, one at a time.
class AutoOpenPopupHandler : public CustomBehaviour {
public:
    static constexpr int kAtEnd = -1;

    // Fixes the queue: no view can be added afterwards.
    void Init();
    // Opens the first popup that can show; false when none can.
    bool StartShowPopups();
    void AddView(Ref<BaseView> view, int customIndex = kAtEnd);
    void AddViews(const std::vector<Ref<BaseView>>& views, int customIndex = kAtEnd);

    std::vector<Ref<BaseView>> autoOpenableViews;

private:
    std::vector<Ref<IAutoOpenable>> autoOpenables;
    bool openingInProgress = false;
};

}  // namespace Zuvo::Dadova
