/*
 * Shows and hides a view's node and keeps the scene's back list in step with it. A node with a
 * PopUpInOutAnimation stays active until its hide transition ends; one without it is switched off
 * at once. The back key and the close button both end in HideView.
 */
#include "core/shell/base_view.h"

#include "core/audio/sound_manager.h"
#include "core/shell/back_handler.h"
#include "core/shell/pop_up_in_out_animation.h"

namespace Zuvo::Dadova {

void BaseView::ShowView() {
    Sounds().PlaySfx(SFXType::Popup);
    // Left alone, a hide that is under way would take the view off the screen again.
    if (const auto transition = GetNode().Get<PopUpInOutAnimation>(); transition && transition->IsHiding())
        transition->OnShowView();
    GetNode().SetActive(true);
    AddInBackList();
}

bool BaseView::IsShowing() const {
    const auto transition = GetNode().Get<PopUpInOutAnimation>();
    // A view that is being hidden still has an active node, so the transition has to be asked as
    // well.
    return GetNode().IsActiveSelf() && !(transition && transition->IsHiding());
}

void BaseView::AddInBackList() {
    if (const auto backHandler = GetBackHandler())
        backHandler->Add(*this);
}

void BaseView::OnBack() {
    HideView();
}

void BaseView::HideView() {
    const auto transition = GetNode().Get<PopUpInOutAnimation>();
    // OnHideView drops its action on an inactive node, so in that case the node is switched off
    // directly.
    if (transition && GetNode().IsActiveInHierarchy())
        transition->OnHideView(Bind(GetNode(), &Node::SetActive, false));
    else
        GetNode().SetActive(false);
    if (const auto backHandler = GetBackHandler())
        backHandler->Remove(*this);
}

void BaseView::OnCloseButtonClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    HideView();
}

Ref<BackHandler> BaseView::GetBackHandler() const {
    return FindObjectFromLibrary<BackHandler>();
}

}  // namespace Zuvo::Dadova
