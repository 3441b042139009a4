/*
 * Switches between tabs by painting the old one in its default look and the new one in its active
 * look, then telling the listener.
 */
#include "inventory/collection/tab_bar.h"

#include "core/audio/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zuvo::CollectionSystem {

void BaseTabBar::Paint(int tabIndex, bool active) {
    Image& tab = *_tabsImageList.at(tabIndex);
    tab.SetSprite((active ? _activeSpriteList : _defaultSpriteList).at(tabIndex));
    tab.GetNode().GetInChildren<Text>()->SetColor(active ? _activeTextColor : _defaultTextColor);
}

// Does not repaint the previous tab. DeactivatePrevTab has to run first, while _activeTabIndex
// still points to the old one.
void BaseTabBar::SetActiveTab(int tabIndex) {
    Paint(tabIndex, true);
    _activeTabIndex = tabIndex;
    if (_onTabAction)
        _onTabAction(tabIndex);
}

void BaseTabBar::ActiveDefault() {
    DeactivatePrevTab();
    SetActiveTab(_defaultActiveTabIndex);
}

void TabBar::SetTab(int tabIndex) {
    DeactivatePrevTab();
    SetActiveTab(tabIndex);
}

void TabBar::OnTabClick(int tabIndex) {
    Sounds().PlaySfx(SFXType::Clicked);
    SetTab(tabIndex);
}

}  // namespace Zuvo::CollectionSystem
