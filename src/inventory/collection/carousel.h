#pragma once

#include "core/behaviour.h"

namespace Zuvo::CollectionSystem {

// Pages of one width in a row, stepped through by two buttons. Inactive pages are passed over.
class Carousel : public CustomBehaviour {
public:
    bool _loop = false;
    int _activeScreenIndex = 0;
    // Thousands of units a second.
    float _speed = 5;
    Ref<Button> _prevButton, _nextButton;
    Ref<ScrollView> _scrollRect;
    // The children of the scroll view's content, in order.
    std::vector<Ref<Node>> _screensList;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    void OnCloseButtonClick() { Hide(); }
    void OnNextButtonClick();
    void OnPrevButtonClick();
    // These wrap around in a single step.
    void GoToFirstSlide() { Wrap(0, _activeScreenIndex); }
    void GoToLastSlide() { Wrap(GetLastIndex(), _activeScreenIndex + 1); }

    bool IsFirst() const { return GetPrevScreenIndex() == _activeScreenIndex; }
    bool IsLast() const { return GetNextScreenIndex() == _activeScreenIndex; }
    // The present index when there is no such page.
    int GetNextScreenIndex() const { return FindActivePage(1); }
    int GetPrevScreenIndex() const { return FindActivePage(-1); }
    void ResetCarouselChildren() { Arrange(0); }
    void DisablePrevButton();
    void DisableNextButton();

    void OnStart() override;

private:
    int GetLastIndex() const { return static_cast<int>(_screensList.size()) - 1; }
    int FindActivePage(int direction) const;
    float GetOffsetOfActivePage() const;
    // Turns the row so that this page comes first, and keeps the active page in view.
    void Arrange(int firstPage);
    void Wrap(int page, int firstPage);
    void GoTo(int page);
    Task Slide();

    bool isIndexBound = false;
    TaskHandle _slideCO;
};

}  // namespace Zuvo::CollectionSystem
