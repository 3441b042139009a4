#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"

namespace Zuvo::CollectionSystem {

// A row of tabs, of which one is active.
class BaseTabBar : public CustomBehaviour {
public:
    int _defaultActiveTabIndex = 0;
    // One for each tab. A tab's label is a child of its image.
    std::vector<Ref<Image>> _tabsImageList;
    std::vector<Sprite> _defaultSpriteList, _activeSpriteList;
    Color _defaultTextColor, _activeTextColor;

    void SetOnTabAction(std::function<void(int)> action) { _onTabAction = std::move(action); }
    void SetActiveTab(int tabIndex);
    void DeactivatePrevTab() { Paint(_activeTabIndex, false); }
    void ActiveDefault();
    int GetDefaultActiveTabIndex() const { return _defaultActiveTabIndex; }
    int GetActiveTabIndex() const { return _activeTabIndex; }

    void OnStart() override { ActiveDefault(); }

private:
    void Paint(int tabIndex, bool active);

    int _activeTabIndex = 0;
    std::function<void(int)> _onTabAction;
};

class TabBar : public BaseTabBar {
public:
    void OnDiceClick() { OnTabClick(0); }
    void OnTokensClick() { OnTabClick(1); }
    void OnBoardsClick() { OnTabClick(2); }
    void OnEmotesClick() { OnTabClick(3); }
    void SetTab(int tabIndex);

private:
    void OnTabClick(int tabIndex);
};

}  // namespace Zuvo::CollectionSystem
