#pragma once

#include <array>

#include "core/behaviour.h"
#include "engine/core/event.h"
#include "engine/input/handlers.h"

namespace Zuvo {

enum class SwipeDirection { None, Left, Right, Up, Down };

// What the detector and the controller share: listeners of a drag's begin, its directions and its end.
class SwipeSource : public CustomBehaviour, public DragHandler {
public:
    void SetOnSwipeLeftAction(Listener<> action) { Of(SwipeDirection::Left).Subscribe(std::move(action)); }
    void SetOnSwipeRightAction(Listener<> action) { Of(SwipeDirection::Right).Subscribe(std::move(action)); }
    void SetOnSwipeUpAction(Listener<> action) { Of(SwipeDirection::Up).Subscribe(std::move(action)); }
    void SetOnSwipeDownAction(Listener<> action) { Of(SwipeDirection::Down).Subscribe(std::move(action)); }

    void OnSwipeLeft() { Of(SwipeDirection::Left).Raise(); }
    void OnSwipeRight() { Of(SwipeDirection::Right).Raise(); }
    void OnSwipeUp() { Of(SwipeDirection::Up).Raise(); }
    void OnSwipeDown() { Of(SwipeDirection::Down).Raise(); }

protected:
    Event<>& Of(SwipeDirection direction) { return _onSwipe[static_cast<std::size_t>(direction)]; }

    Event<> _onBeginAction;
    Event<> _onEndAction;

private:
    std::array<Event<>, 5> _onSwipe;
};

// Finds the direction of a drag on its node, measured from where the drag began.
class SwipeDetector : public SwipeSource {
public:
    SwipeDirection GetSwipeDirection() const { return _swipeDirection; }
    void SetOnBeignSwipeAction(Listener<> action) { _onBeginAction.Subscribe(std::move(action)); }
    void SetOnEndSwipeAction(Listener<> action) { _onEndAction.Subscribe(std::move(action)); }

    float verticalMove() const;
    float horizontalValMove() const;
    void checkSwipe();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // While off, every move past the threshold calls the listeners again.
    bool _detectSwipeOnlyAfterRelease = false;
    float _swipeThreshold = 30;

private:
    Vec2 fingerDown{};
    Vec2 fingerUp{};
    SwipeDirection _swipeDirection = SwipeDirection::None;
};

// Repeats, at every move, the direction that the detector on its node has found.
class SwipeController : public SwipeSource {
public:
    void SetOnDragBeginAction(Listener<> action) { _onBeginAction.Subscribe(std::move(action)); }
    void SetOnDragEndAction(Listener<> action) { _onEndAction.Subscribe(std::move(action)); }

    void OnCreate() override;
    void OnBeginDrag(const PointerEvent&) override { _onBeginAction.Raise(); }
    void OnDrag(const PointerEvent&) override { Of(_swipeDetector->GetSwipeDirection()).Raise(); }
    void OnEndDrag(const PointerEvent&) override { _onEndAction.Raise(); }

private:
    Ref<SwipeDetector> _swipeDetector;
};

}  // namespace Zuvo
