#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// What the back key does when no view is open, before the quit prompt shows; Home's tabs are one.
class IBackWithNothingOpen {
public:
    virtual void OnBackWithNothingOpen() = 0;

protected:
    ~IBackWithNothingOpen() = default;
};

// A scene's open views, in the order in which the back key closes them.
class BackHandler : public CustomBehaviour {
public:
    void OnBackButtonClick();
    // An entry that is already listed moves to the end.
    void Add(IBack& entry);
    void Remove(IBack& entry);
    void CloseAll();
    void SetCanBack(bool canBack) { _canBack = canBack; }
    bool IsAnyPopupOpen() const;
    // Logs every entry as an error, for debugging.
    void Temp() const;

    void OnUpdate() override;

    // What the back key opens when nothing is open; may be absent.
    Ref<BaseView> QuitGamePopup;
    // The home pager, which a full screen over it makes invisible.
    Ref<Node> screenCarouselCanvas;

private:
    std::vector<Ref<IBack>> _backList;
    bool _canBack = true;
};

}  // namespace Zuvo::Dadova
