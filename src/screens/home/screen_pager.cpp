/*
 * Turns drags, tab taps and the next and previous buttons into glides between page offsets. Each
 * of them goes through ChangePage, which sets a target, and OnLateUpdate then moves the view
 * towards it frame by frame. _startingPage follows the current page, so a change in the content's
 * size puts the view back on the page last reported. The bottom bar hears of every page change,
 * but the pager calls LoadScreen only after a tab tap or at the end of a drag, not for the two
 * buttons.
 */
#include "screens/home/screen_pager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "screens/home/bottom_bar.h"

namespace Zuvo {
namespace {

constexpr int kFirstPage = 1;
// Far less than a pixel.
constexpr float kArrivalDistance = 0.01f;

}  // namespace

void ScreenPager::OnCreate() {
    _screenWidth = _canvasRectTransform->GetSize().x;
    bottomButtonAnimation->SetOnTabAction(Bind(*this, &ScreenPager::SelectedScreen));
    _scroll_rect = GetNode().Get<ScrollView>();
    // After a release the glide alone moves the view; momentum of the view's own would work
    // against it.
    _scroll_rect->coasts = false;
    _scroll_rect->onBeginDrag.Subscribe(Bind(*this, &ScreenPager::OnBeginDrag));
    _scroll_rect->onDrag.Subscribe(Bind(*this, &ScreenPager::OnDrag));
    _scroll_rect->onEndDrag.Subscribe(Bind(*this, &ScreenPager::OnEndDrag));
    // Sizes come first, because the page offsets are multiples of _itemSize. The offset is read
    // last, once the view stands on its starting page.
    UpdateListItemsSize();
    UpdateListItemPositions();
    _currentCententPosition = _scroll_rect->GetOffset();
    if (NextButton)
        NextButton->onClick.Subscribe(Bind(*this, &ScreenPager::NextScreen));
    if (PrevButton)
        PrevButton->onClick.Subscribe(Bind(*this, &ScreenPager::PreviousScreen));
}

Node& ScreenPager::GetContent() const {
    return _scroll_rect->GetContent();
}

void ScreenPager::OnLateUpdate() {
    UpdateListItemsSize();
    UpdateListItemPositions();
    if (_lerp)
        Glide();
    if (_fastSwipeTimer)
        ++_fastSwipeCounter;
}

void ScreenPager::UpdateListItemsSize() {
    _itemSize = GetNode().GetSize()[GetAxis()] / static_cast<float>(ItemsVisibleAtOnce);
    if (LinkScrolrectScrollSensitivity)
        _scroll_rect->sensitivity = _itemSize;
    if (!AutoLayoutItems)
        return;
    Vec2 size{kFill, kFill};
    size[GetAxis()] = _itemSize;
    for (const Ref<Node>& page : Screens)
        page->Size(size.x, size.y);
}

void ScreenPager::UpdateListItemPositions() {
    const Vec2 size = GetContent().GetSize();
    // Runs every frame, but goes on only when the content's size has changed since the last call.
    if (std::exchange(_listContainerCachedSize, size) == size)
        return;
    _itemsCount = static_cast<int>(
        std::ranges::count_if(Screens, [](const auto& page) { return page->IsActiveSelf(); }));
    if (_itemsCount == 0)
        return;
    // Five active pages with two visible at once give four stops; fewer pages than fit still give
    // one.
    _pages = std::max(_itemsCount - ItemsVisibleAtOnce + 1, 1);
    _pageAnchorPositions.clear();
    for (int i = 0; i < _pages; ++i)
        _pageAnchorPositions.push_back(_itemSize * static_cast<float>(i));
    UpdateScrollbar(LinkScrolbarSteps);
    _startingPage = std::min(_startingPage, _pages);
    // The view must be moved before CurrentPage is asked, since that reads the page from the
    // offset.
    ResetPage();
    PageChanged(CurrentPage());
}

void ScreenPager::UpdateScrollbar(bool linkSteps) {
    _scroll_rect->scrollbarSteps = linkSteps ? _pages : 0;
}

void ScreenPager::ResetPage() {
    _scroll_rect->SetOffset(_pageAnchorPositions.at(_startingPage - kFirstPage));
}

// Half-way goes to the even page.
int ScreenPager::CurrentPage() const {
    // With pages 1080 wide, an offset of 540 gives 1.5 and one of 1620 gives 2.5, and both round
    // to page 2. The clamp keeps a view dragged past an end on the end page.
    const int nearest = static_cast<int>(std::nearbyint(_scroll_rect->GetOffset() / _itemSize + kFirstPage));
    return std::clamp(nearest, kFirstPage, _pages);
}

void ScreenPager::PageChanged(int currentPage) {
    OnScreenChange(currentPage);
    _startingPage = currentPage;
    if (NextButton)
        NextButton->SetInteractable(currentPage < _pages);
    if (PrevButton)
        PrevButton->SetInteractable(currentPage > kFirstPage);
}

void ScreenPager::OnScreenChange(int screenIndex) {
    bottomButtonAnimation->SetActiveTab(screenIndex);
    activeScreenIndex = screenIndex;
}

void ScreenPager::GlideTo(int page) {
    _lerp = true;
    _lerpTarget = _pageAnchorPositions.at(page - kFirstPage);
}

void ScreenPager::Glide() {
    UpdateScrollbar(false);
    // At a resetSpeed of 10, a frame of 1/60 s covers a sixth of what remains. The clamp keeps a
    // frame longer than 0.1 s from overshooting.
    _scroll_rect->SetOffset(
        Lerp(_scroll_rect->GetOffset(), _lerpTarget, Clamp01(resetSpeed * Time::Delta())));
    ReportDrag();
    // Covering a share of the rest each time may never quite arrive, so the last bit is a jump
    // that ends the glide.
    if (std::abs(_scroll_rect->GetOffset() - _lerpTarget) < kArrivalDistance) {
        _scroll_rect->SetOffset(_lerpTarget);
        _lerp = false;
        UpdateScrollbar(LinkScrolbarSteps);
    }
    // Reports the nearest page, not the target, so activeScreenIndex passes through the pages
    // between.
    PageChanged(CurrentPage());
}

void ScreenPager::ReportDrag() {
    // A percentage of the screen's width, measured from where the last drag began: from 1080 to
    // 1620 on a width of 1080 is 50, and the way back is negative.
    _remaningScreenLoadPersent = (_scroll_rect->GetOffset() - _currentCententPosition) * 100 / _screenWidth;
    bottomButtonAnimation->OnDrag(_remaningScreenLoadPersent);
}

void ScreenPager::LoadScreen(int page) const {
    Screens.at(page - kFirstPage)->Get<IScreen>()->LoadScreen();
}

// While a glide is leaving this page, a tap on its tab must turn back.
void ScreenPager::SelectedScreen(int index) {
    if (CurrentPage() == index && (!_lerp || _lerpTarget == _pageAnchorPositions.at(index - kFirstPage)))
        return;
    UpdateListItemPositions();
    ChangePage(index);
    LoadScreen(index);
}

void ScreenPager::ChangePage(int page) {
    if (page < kFirstPage || page > _pages)
        return;
    GlideTo(page);
    PageChanged(page);
}

// A step past either end does nothing, unlike a flick, which is clamped.
void ScreenPager::StepBy(int pages) {
    UpdateListItemPositions();
    ChangePage(CurrentPage() + pages);
}

// At either end this glides back, since the view does not spring back by itself.
void ScreenPager::FlickBy(int pages) {
    // Counts from the page where the drag began. A flick from page 2 may already be nearest to
    // page 3 on release, and counting from there would skip to page 4.
    ChangePage(std::clamp(_pageOnDragStart + pages, kFirstPage, _pages));
}

void ScreenPager::OnBeginDrag(const PointerEvent& event) {
    UpdateScrollbar(false);
    bottomButtonAnimation->OnDrageStart();
    _fastSwipeCounter = 0;
    _fastSwipeTimer = true;
    _currentCententPosition = _scroll_rect->GetOffset();
    _positionOnDragStart = event.position;
    _pageOnDragStart = CurrentPage();
}

void ScreenPager::OnDrag(const PointerEvent&) {
    // The finger takes over from a running glide; otherwise both would set the offset.
    _lerp = false;
    ReportDrag();
}

void ScreenPager::OnEndDrag(const PointerEvent& event) {
    // Start minus end, so a finger moving from x 900 to 700 travels 200, which is forward.
    const float travel = (_positionOnDragStart - event.position)[GetAxis()];
    _fastSwipeTimer = false;
    fastSwipe = UseFastSwipe && _fastSwipeCounter <= _fastSwipeTarget &&
                std::abs(travel) > static_cast<float>(FastSwipeThreshold);
    if (fastSwipe)
        travel > 0 ? NextScreenCommand() : PrevScreenCommand();
    else
        ChangePage(CurrentPage());
    Log::Info(fmt::format("CurrentPage{} : LoadScreen", activeScreenIndex));
    // ChangePage has just set activeScreenIndex to its target, so this loads the page being glided
    // to.
    LoadScreen(activeScreenIndex);
}

}  // namespace Zuvo
