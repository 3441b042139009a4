/*
 * Steps a row of pages one at a time, sliding the scroll view's offset to the chosen page. The
 * button handlers end in GoTo, which stores the new index, updates both buttons and replaces the
 * running slide. When looping past an end, Wrap first turns the row so that the target lies beside
 * the current page, and Slide restores the order once it arrives.
 */
#include "inventory/collection/carousel.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace Zuvo::CollectionSystem {

void Carousel::OnStart() {
    const Node& page = *_screensList.at(_activeScreenIndex);
    if (!page.IsActiveSelf())
        throw std::logic_error("activeScreenIndex is target to the inactive game object " + page.GetName());
    GoTo(_activeScreenIndex);
}

void Carousel::OnNextButtonClick() {
    if (_activeScreenIndex < GetLastIndex())
        GoTo(GetNextScreenIndex());
    else if (_loop)
        GoToFirstSlide();
}

void Carousel::OnPrevButtonClick() {
    if (_activeScreenIndex > 0)
        GoTo(GetPrevScreenIndex());
    else if (_loop)
        GoToLastSlide();
}

void Carousel::DisablePrevButton() {
    _prevButton->SetInteractable(false);
}

void Carousel::DisableNextButton() {
    _nextButton->SetInteractable(false);
}

int Carousel::FindActivePage(int direction) const {
    for (int page = _activeScreenIndex + direction; page >= 0 && page <= GetLastIndex(); page += direction) {
        if (_screensList[page]->IsActiveSelf())
            return page;
    }
    return _activeScreenIndex;
}

float Carousel::GetOffsetOfActivePage() const {
    const Node& page = *_screensList[_activeScreenIndex];
    return page.GetLocalTransform().Apply(page.GetRect()).min.x - _scrollRect->GetContent().GetRect().min.x;
}

void Carousel::Arrange(int firstPage) {
    for (std::size_t place = 0; place < _screensList.size(); ++place)
        _screensList[(firstPage + place) % _screensList.size()]->SetSiblingIndex(static_cast<int>(place));
    _scrollRect->SetOffset(GetOffsetOfActivePage());
}

// With four pages and page 3 active, going on to page 0 lays the row out as 3, 0, 1, 2. Arrange
// must run before GoTo, while the old page is still the active one, or the view would jump.
void Carousel::Wrap(int page, int firstPage) {
    Arrange(firstPage);
    isIndexBound = true;
    GoTo(page);
}

void Carousel::GoTo(int page) {
    _activeScreenIndex = page;
    _prevButton->SetInteractable(_loop || !IsFirst());
    _nextButton->SetInteractable(_loop || !IsLast());
    StopTask(_slideCO);
    _slideCO = StartTask(Slide());
}

Task Carousel::Slide() {
    const float target = GetOffsetOfActivePage();
    for (float offset = _scrollRect->GetOffset(); offset != target; co_await NextFrame()) {
        const float step = _speed * 1000 * Time::Delta();
        // The clamp lands exactly on the target, which the loop's float comparison needs: with a
        // step of 100, 0 goes to 100, 200, then 250.
        offset = std::clamp(target, offset - step, offset + step);
        _scrollRect->SetOffset(offset);
    }
    if (std::exchange(isIndexBound, false))
        ResetCarouselChildren();
}

}  // namespace Zuvo::CollectionSystem
