/*
 * Turns a drag into one of four directions by comparing the latest position with the one where the
 * drag began, then calls that direction's listeners. The start stays fixed during the drag, so
 * slow moves add up to a swipe.
 */
#include "screens/common/swipe.h"

#include <cmath>

#include "engine/core/node.h"

namespace Zuvo {

float SwipeDetector::verticalMove() const {
    return std::abs(fingerUp.y - fingerDown.y);
}

float SwipeDetector::horizontalValMove() const {
    return std::abs(fingerUp.x - fingerDown.x);
}

void SwipeDetector::checkSwipe() {
    // The longer axis wins and must exceed the threshold, with y growing downwards. At a threshold
    // of 30, a move of (10, -45) is Up, while (40, 40) is a tie and gives nothing. Without a match
    // the last direction found stays, and SwipeController goes on reading it.
    if (verticalMove() > _swipeThreshold && verticalMove() > horizontalValMove())
        _swipeDirection = fingerUp.y < fingerDown.y ? SwipeDirection::Up : SwipeDirection::Down;
    else if (horizontalValMove() > _swipeThreshold && horizontalValMove() > verticalMove())
        _swipeDirection = fingerUp.x < fingerDown.x ? SwipeDirection::Left : SwipeDirection::Right;
    else
        return;
    Of(_swipeDirection).Raise();
}

void SwipeDetector::OnBeginDrag(const PointerEvent& event) {
    _swipeDirection = SwipeDirection::None;
    fingerDown = fingerUp = event.position;
    _onBeginAction.Raise();
}

void SwipeDetector::OnDrag(const PointerEvent& event) {
    if (_detectSwipeOnlyAfterRelease)
        return;
    fingerUp = event.position;
    checkSwipe();
}

void SwipeDetector::OnEndDrag(const PointerEvent& event) {
    fingerUp = event.position;
    // Also checked when moves were already reported, so a swipe's listeners can be called once
    // more on release.
    checkSwipe();
    _onEndAction.Raise();
}

void SwipeController::OnCreate() {
    _swipeDetector = GetNode().Get<SwipeDetector>();
}

}  // namespace Zuvo
