#pragma once

#include "core/behaviour.h"
#include "engine/input/handlers.h"
#include "screens/home/i_screen.h"

namespace Zuvo {

class BottomBar;

// Snaps the scroll view on its node to whole pages. Pages are numbered as ScreenTab is, from 1.
class ScreenPager : public CustomBehaviour {
public:
    enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

    // The children of the view's content; each carries an IScreen.
    std::vector<Ref<Node>> Screens;
    int activeScreenIndex = 0;
    int _startingPage = static_cast<int>(ScreenTab::Home);
    // Either may be absent.
    Ref<Button> NextButton, PrevButton;
    int ItemsVisibleAtOnce = 1;
    bool AutoLayoutItems = true;
    bool LinkScrolbarSteps = false;
    bool LinkScrolrectScrollSensitivity = false;
    bool UseFastSwipe = true;
    // The least travel of a flick, and the most frames that it may last.
    int FastSwipeThreshold = 100;
    int _fastSwipeTarget = 50;
    ScrollDirection direction = ScrollDirection::Horizontal;
    Ref<BottomBar> bottomButtonAnimation;
    // The share of the remaining way that a glide covers in a second.
    float resetSpeed = 10;
    Ref<Node> _canvasRectTransform;
    // Whether the last drag was a flick.
    bool fastSwipe = false;

    void SelectedScreen(int index);
    int CurrentPage() const;
    void PageChanged(int currentPage);
    void OnScreenChange(int screenIndex);
    void NextScreen() { StepBy(1); }
    void PreviousScreen() { StepBy(-1); }
    void NextScreenCommand() { FlickBy(ItemsVisibleAtOnce); }
    void PrevScreenCommand() { FlickBy(-ItemsVisibleAtOnce); }
    // Does nothing for a page that does not exist.
    void ChangePage(int page);
    void SetLerp(bool value) { _lerp = value; }
    Node& GetContent() const;

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void UpdateListItemsSize();
    void UpdateListItemPositions();
    void UpdateScrollbar(bool linkSteps);
    void ResetPage();
    void GlideTo(int page);
    void Glide();
    void StepBy(int pages);
    void FlickBy(int pages);
    void ReportDrag();
    void LoadScreen(int page) const;
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    int GetAxis() const { return static_cast<int>(direction); }

    Ref<ScrollView> _scroll_rect;
    int _pages = 0, _itemsCount = 0;
    // The view's offset for each page.
    std::vector<float> _pageAnchorPositions;
    Vec2 _listContainerCachedSize{};
    float _itemSize = 0, _screenWidth = 0;
    bool _lerp = false;
    float _lerpTarget = 0;
    Vec2 _positionOnDragStart{};
    int _pageOnDragStart = 0;
    float _currentCententPosition = 0, _remaningScreenLoadPersent = 0;
    bool _fastSwipeTimer = false;
    int _fastSwipeCounter = 0;
};

}  // namespace Zuvo
