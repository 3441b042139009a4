/*
 * Moves a content node by one offset along one axis. Drag, wheel, coasting and direct calls all
 * end in MoveTo, which places the content and raises onScrolled only on a change. While a drag
 * lasts, OnLateUpdate derives the velocity from the offset; afterwards it lets the content coast
 * on and pulls it back from past its ends.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {
namespace {

// Rates a second.
constexpr float kFriction = 2.6f, kEndFriction = 30, kSpring = 12, kVelocitySmoothing = 30;
constexpr float kRestSpeed = 12;
// The farthest that a drag pulls the content past an end.
constexpr float kStretch = 220;

}  // namespace

// The content must already have a parent here. Anchored at its left or top, it scrolls by moving
// to minus the offset.
ScrollView::ScrollView(Node& content, Axis axis) : _content(content), _axis(static_cast<int>(axis)) {
    content.At(axis == Axis::Horizontal ? Anchor::Left : Anchor::Top);
    content.GetParent()->SetClips(true);
}

void ScrollView::SetOffset(float offset) {
    _velocity = 0;
    MoveTo(offset);
}

float ScrollView::GetRange() const {
    return std::max(0.f, _content->GetSize()[_axis] - GetNode().GetSize()[_axis]);
}

float ScrollView::GetNormalizedPosition() const {
    const float range = GetRange();
    return range > 0 ? _offset / range : 0;
}

void ScrollView::CenterOn(const Node& item) {
    Vec2 center = item.GetRect().GetCenter();
    // Carries the centre up through each parent's space and stops below the content, so that the
    // present offset doesn't enter the result.
    for (const Node* node = &item; node && node != _content.Get(); node = node->GetParent())
        center = node->GetLocalTransform().Apply(center);
    SetOffset(std::clamp(center[_axis] - GetNode().GetSize()[_axis] / 2, 0.f, GetRange()));
}

void ScrollView::MoveTo(float offset) {
    if (offset == _offset)
        return;
    _offset = offset;
    Vec2 position{};
    position[_axis] = -offset;
    _content->SetPosition(position);
    onScrolled.Raise();
}

// Negative before the start, positive past the end and 0 between.
float ScrollView::GetOverscroll(float offset) const {
    return offset - std::clamp(offset, 0.f, GetRange());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _velocity = 0;
    _dragStartOffset = _lastFrameOffset = _offset;
    onBeginDrag.Raise(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = _dragStartOffset + (event.pressPosition - event.position)[_axis];
    const float over = GetOverscroll(wanted);
    // Within the ends the content follows the pointer exactly. Past them it starts at half the
    // pointer's pace and nears kStretch: 220 too far shows as about 102.
    MoveTo(wanted - over + kStretch * std::tanh(over / (2 * kStretch)));
    onDrag.Raise(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _dragging = false;
    onEndDrag.Raise(event);
}

bool ScrollView::OnWheel(float notches) {
    if (!coasts)
        return false;
    // Clamped, so the wheel stops at the ends, and SetOffset cancels any coasting.
    SetOffset(std::clamp(_offset - notches * sensitivity, 0.f, GetRange()));
    return true;
}

// Also at rest, since the content may shrink under the view; that costs one cached size a frame.
void ScrollView::OnLateUpdate() {
    // Capped so that one long frame doesn't throw the content far.
    const float seconds = std::min(Time::RealDelta(), 0.1f);
    if (_dragging && seconds > 0) {
        const float speed = (_offset - std::exchange(_lastFrameOffset, _offset)) / seconds;
        // At 60 frames a second each frame blends in half of the new speed. A pointer held still
        // thus brings the velocity down before the release.
        _velocity = Lerp(_velocity, speed, Clamp01(seconds * kVelocitySmoothing));
    } else if (coasts && (_offset != 0 || _velocity != 0)) {
        Coast(seconds);
    }
    if (scrollbar)
        PlaceScrollbar();
}

// Shown only while the content moves, so that a list at rest is neither measured nor redrawn.
void ScrollView::PlaceScrollbar() {
    scrollbar->SetVisible((_dragging || _velocity != 0) && GetRange() > 0);
    if (!scrollbar->IsVisible())
        return;
    float share = Clamp01(GetNormalizedPosition());
    // With 5 steps a share of 0.4 becomes 1.6, rounds to 2 and stands at 0.5.
    if (scrollbarSteps > 1)
        share = std::round(share * (scrollbarSteps - 1)) / (scrollbarSteps - 1);
    Vec2 position = scrollbar->GetPosition();
    position[_axis] = share * (GetNode().GetSize() - scrollbar->GetSize())[_axis];
    scrollbar->SetPosition(position);
}

void ScrollView::Coast(float seconds) {
    const float over = GetOverscroll(_offset);
    // An exponential makes the decay over a given time the same at any frame rate.
    _velocity *= std::exp(-seconds * (over == 0 ? kFriction : kEndFriction));
    if (std::abs(_velocity) < kRestSpeed)
        _velocity = 0;
    // The last half unit goes in one step, since the exponential pull alone would only creep
    // towards the end.
    const float pulledBack = std::abs(over) < 0.5f ? over : over * (1 - std::exp(-seconds * kSpring));
    MoveTo(_offset + _velocity * seconds - pulledBack);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

}  // namespace engine
