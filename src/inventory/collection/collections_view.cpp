/*
 * Switches the tabs of the page, keeping one index for the tab on show; the tab bar reports each
 * choice to ShowActiveTabView.
 */
#include "inventory/collection/collections_view.h"

#include "inventory/collection/tab_bar.h"

namespace Zuvo::CollectionSystem {

void CollectionsView::OnCreate() {
    _tabar->SetOnTabAction(Bind(*this, &CollectionsView::ShowActiveTabView));
}

void CollectionsView::OnStart() {
    for (const Ref<BaseTabView>& tab : _tabViewList)
        tab->Init();
}

void CollectionsView::ShowActiveTabView(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= std::ssize(_tabViewList))
        return;
    // Hiding comes first so that choosing the current tab again leaves it visible.
    _tabViewList[_activeTabViewIndex]->HideView();
    _tabViewList[tabIndex]->ShowView();
    _activeTabViewIndex = tabIndex;
}

void CollectionsView::Hide() {
    HideView();
    _tabar->ActiveDefault();
}

}  // namespace Zuvo::CollectionSystem
