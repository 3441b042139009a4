/*
 * Declares the tabbed page and the base of its tabs, which the page drives through Init, ShowView
 * and HideView.
 */
#pragma once

#include "core/behaviour.h"
#include "core/shell/base_view.h"
#include "screens/home/i_screen.h"

namespace Zuvo::CollectionSystem {

class BaseTabBar;

// The content of one tab.
class BaseTabView : public CustomBehaviour {
public:
    virtual void ShowView() { GetNode().SetActive(true); }
    virtual void HideView() { GetNode().SetActive(false); }
    virtual void Init() {}
};

// The Collection page.
class CollectionsView : public Dadova::BaseView, public IScreen {
public:
    Ref<BaseTabBar> _tabar;
    // Dice, tokens, boards, emotes.
    std::vector<Ref<BaseTabView>> _tabViewList;

    // Loading the screen shows the last chosen tab again, running its HideView and ShowView so
    // that an override can refresh its content.
    void LoadScreen() override { ShowActiveTabView(_activeTabViewIndex); }
    void ShowActiveTabView(int tabIndex);
    void Hide();
    std::vector<Ref<BaseTabView>> GetTabViewList() const { return _tabViewList; }

    void OnCreate() override;
    void OnStart() override;

private:
    int _activeTabViewIndex = 0;
};

}  // namespace Zuvo::CollectionSystem
