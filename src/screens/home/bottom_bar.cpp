/*
 * Lays out the tab bar, raises and enlarges the active tab, and moves a selector to it. A click or
 * redirect only raises the tab event; the bar itself changes when SnapToTab is called. During a
 * drag OnDrag places the selector directly, and SnapToTab then slides it to the tab that won. Task
 * handles let a newer animation replace the one before it. A separate check decides whether the
 * chest icon shows its dot.
 */
#include "screens/home/bottom_bar.h"

#include <algorithm>
#include <cmath>

#include "core/lookup.h"
#include "core/shell/back_handler.h"
#include "core/time/custom_timer.h"
#include "engine/animation/tween.h"
#include "engine/ui/text.h"
#include "inventory/chests/chest_opener.h"
#include "inventory/chests/chest_system_manager.h"
#include "screens/home/screen_pager.h"

namespace Zuvo {
namespace {

constexpr float kActiveShareExtra = 0.5f;
constexpr float kLiftHeight = 39, kLiftSpeed = 200, kGrowTime = 0.15f;
constexpr float kNearSlideSpeed = 500, kFarSlideSpeed = 1500;
constexpr double kRedirectDelay = 0.1;

// Moves at most one frame's step and lands exactly on the target, which the exact comparisons in
// Lift and Slide need in order to end. At speed 200 a frame of 0.02 seconds moves 4 units, so with
// 3 left it returns the target.
float MoveTowards(float from, float to, float speed) {
    const float step = speed * Time::Delta();
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

}  // namespace

void BottomBar::OnCreate() {
    const float tabs = static_cast<float>(_botamTabsList.size());
    _screenWidth = _canvasRectTransform->GetSize().x;
    // The active tab gains half a share and the others give it up equally, so the widths still
    // fill the screen. For 4 tabs on 1080 units a share is 270, the active tab gets 405 and the
    // others 225. At least two tabs are needed, as the extra is divided by tabs - 1.
    const float share = _screenWidth / tabs, extra = share * kActiveShareExtra;
    _defaultTabSize = share - extra / (tabs - 1);
    _activeTabSize = share + extra;
    _tabSelectorRectTransform->Size(_activeTabSize, _tabSelectorRectTransform->GetSize().y);
    for (const BottomTabDetails& tab : _botamTabsList) {
        tab.tabIconRectTransform->SetActive(_showTabIcon);
        tab.tabNameText->GetNode().SetActive(_showTabText);
    }
    SetDefaultActiveTab();
}

void BottomBar::SetDefaultActiveTab() {
    SetTab();
    RestartSlide();
}

void BottomBar::SetTab() {
    const float height = _bottomBarRectTransform->GetSize().y;
    for (const BottomTabDetails& tab : _botamTabsList) {
        // Comparing addresses works because GetActiveTab returns a reference into this same list.
        const bool isActive = &tab == &GetActiveTab();
        tab.tabNameText->GetNode().SetActive(isActive);
        tab.tabRectTransform->Size(isActive ? _activeTabSize : _defaultTabSize, height);
        tab.container->SetPosition({0, -_defaultContainerPositionY});
        tab.tabIconRectTransform->Size(_defaultIconSize);
    }
    // The old tasks must stop first, or a lift still running would raise the tab that was just
    // reset.
    StopTask(_startMoveCO);
    StopTask(_increaseSizeCO);
    _startMoveCO = StartTask(Lift(GetActiveTab().container));
    _increaseSizeCO = StartTask(Grow(GetActiveTab().tabIconRectTransform));
}

Task BottomBar::Lift(Ref<Node> container) {
    while (container->GetPosition().y != -kLiftHeight) {
        container->SetPosition({0, MoveTowards(container->GetPosition().y, -kLiftHeight, kLiftSpeed)});
        co_await NextFrame();
    }
}

Task BottomBar::Grow(Ref<Node> icon) {
    for (Tween tween(kGrowTime); tween.Next(); co_await NextFrame())
        icon->Size(Lerp(_defaultIconSize, _activeIconSize, tween.GetProgress()));
}

void BottomBar::RestartSlide() {
    StopTask(_slideMoveCO);
    _slideMoveCO = StartTask(Slide());
}

Task BottomBar::Slide() {
    const Ref<Node> selector = _tabSelectorRectTransform;
    const float target = GetActiveTab().tabRectTransform->GetLocalTransform().origin.x;
    // Chosen once from the starting distance, so a long slide keeps its high speed right up to the
    // target.
    const bool isFar = std::abs(selector->GetPosition().x - target) > _activeTabSize;
    while (selector->GetPosition().x != target) {
        const Vec2 from = selector->GetPosition();
        selector->SetPosition(
            {MoveTowards(from.x, target, isFar ? kFarSlideSpeed : kNearSlideSpeed), from.y});
        co_await NextFrame();
    }
}

void BottomBar::SnapToTab(int index) {
    // If the tab is unchanged, as after a drag that fell short, only the selector has to slide
    // back.
    if (std::exchange(_activeTabIndex, index) != index)
        SetTab();
    RestartSlide();
}

void BottomBar::OnDrageStart() {
    Log::Info("OnDrageStart");
    // Makes the next OnDrag record a fresh starting position.
    _isDragging = false;
}

void BottomBar::OnDrag(float persent) {
    const Vec2 position = _tabSelectorRectTransform->GetPosition();
    // The drag is a running total, so it is added to the position saved at the first call. Adding
    // it to the current position would count earlier movement again. With a normal tab of 225
    // units, a drag of 50 puts the selector 112.5 from its start.
    if (!std::exchange(_isDragging, true))
        _currentTabSelectorPosition = position.x;
    // A slide left running would pull the selector away from the finger.
    StopTask(_slideMoveCO);
    _tabSelectorRectTransform->SetPosition(
        {_currentTabSelectorPosition + _defaultTabSize * persent / 100, position.y});
}

void BottomBar::RedirectTo(ScreenTab screen) {
    InScene<Dadova::BackHandler>().CloseAll();
    OnTabClick(static_cast<int>(screen));
}

void BottomBar::RedirectToLeaderBoardTab(std::function<void(const std::string&)> action,
                                         std::string eventid) {
    StartTask(ShowEvents(std::move(action), std::move(eventid)));
}

Task BottomBar::ShowEvents(std::function<void(const std::string&)> action, std::string eventid) {
    co_await RealSeconds(kRedirectDelay);
    // The tab is requested before the action runs with the event's id.
    OnTabClick(static_cast<int>(ScreenTab::Events));
    if (action)
        action(eventid);
}

void BottomBar::SetChestNotificationIcon() {
    chestNotificationIcon->SetActive(NeedsChestDot());
}

bool BottomBar::NeedsChestDot() const {
    // No dot is needed while the player is already on the chest page.
    if (InScene<ScreenPager>().activeScreenIndex == static_cast<int>(ScreenTab::Chest))
        return false;
    // An unlocking chest comes ready only by the trusted clock.
    if (const auto& chest = InScene<Dadova::ChestSystem::ChestOpener>().activeChestData)
        return !chest->IsWaitingForClock() && CustomTimer::HasReached(chest->GetOpenTime());
    // Reached only when no chest is active; an active one decides the dot alone, whatever the
    // slots hold.
    return InHome<Dadova::ChestSystem::ChestSystemManager>().IsChestAvailableInSlot();
}

}  // namespace Zuvo
