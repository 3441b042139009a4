#pragma once

#include "core/behaviour.h"
#include "core/shell/back_handler.h"
#include "screens/home/i_screen.h"

namespace Zuvo {

struct BottomTabDetails {
    std::string tabName;
    // Shown on the active tab only.
    Ref<Text> tabNameText;
    // Holds the icon and the caption, and rises on the active tab.
    Ref<Node> container;
    Ref<Node> tabRectTransform;
    Ref<Node> tabIconRectTransform;
};

// Home's tab bar. Tabs are numbered as ScreenTab is, from 1.
class BottomBar : public CustomBehaviour, public Dadova::IBackWithNothingOpen {
public:
    Ref<Node> chestNotificationIcon;
    bool _showTabIcon = true;
    bool _showTabText = false;
    int _activeTabIndex = static_cast<int>(ScreenTab::Home);
    float _defaultIconSize = 80, _activeIconSize = 160;
    // Heights above the tab's centre.
    float _defaultContainerPositionY = -11;
    Ref<Node> _bottomBarRectTransform;
    // Anchored to the middle of the bar.
    Ref<Node> _tabSelectorRectTransform;
    Ref<Node> _canvasRectTransform;
    std::vector<BottomTabDetails> _botamTabsList;

    int GetActiveTabIndex() const { return _activeTabIndex; }
    void SetOnTabAction(Listener<int> action) { _onTabAction.Subscribe(std::move(action)); }
    void OnTabClick(int index) { _onTabAction.Raise(index); }
    // Closes every popup first.
    void RedirectTo(ScreenTab screen);
    // Back to the Home tab.
    void OnBackWithNothingOpen() override { RedirectTo(ScreenTab::Home); }
    void RedirectToLeaderBoardTab(std::function<void(const std::string&)> action, std::string eventid);
    void SetChestNotificationIcon();
    void SetDefaultActiveTab();

    // For the pager.
    void SetActiveTab(int index) { SnapToTab(index); }
    void SnapToTab(int index);
    void OnDrageStart();
    // `persent` is the drag so far, in hundredths of the screen's width.
    void OnDrag(float persent);

    void OnCreate() override;

private:
    const BottomTabDetails& GetActiveTab() const { return _botamTabsList.at(_activeTabIndex - 1); }
    void SetTab();
    void RestartSlide();
    bool NeedsChestDot() const;
    Task Lift(Ref<Node> container);
    Task Grow(Ref<Node> icon);
    Task Slide();
    Task ShowEvents(std::function<void(const std::string&)> action, std::string eventid);

    float _screenWidth = 0, _defaultTabSize = 195, _activeTabSize = 296;
    float _currentTabSelectorPosition = 0;
    TaskHandle _startMoveCO, _increaseSizeCO, _slideMoveCO;
    bool _isDragging = false;
    Event<int> _onTabAction;
};

}  // namespace Zuvo
