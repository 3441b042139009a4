#pragma once

#include "core/behaviour.h"
#include "core/shell/i_back.h"
#include "engine/core/node.h"

namespace Zuvo::Dadova {

class BackHandler;

// The base of every popup and full screen. Views are built with their scene, then shown and hidden.
class BaseView : public CustomBehaviour, public IBack {
public:
    virtual void ShowView();
    virtual void AddInBackList();
    void OnBack() override;
    // The view leaves the back list at once, and the screen when its transition has ended.
    virtual void HideView();
    virtual void OnCloseButtonClick();
    // On the screen and not on its way off it.
    bool IsShowing() const;

    // The current scene's back list, if it has one.
    Ref<BackHandler> GetBackHandler() const;
};

}  // namespace Zuvo::Dadova
