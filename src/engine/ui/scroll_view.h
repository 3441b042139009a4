#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/input/handlers.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

// Slides a content node within its own node by drag and wheel, with inertia and springy ends.
class ScrollView : public Component, public DragHandler {
public:
    // `content` is a child of the view's node; the view clips it and decides its position.
    ScrollView(Node& content, Axis axis);

    // Off when the owner moves the content after a drag, as a pager does.
    bool coasts = true;
    // How far a notch of the wheel scrolls.
    float sensitivity = 150;
    // A thumb that shows the position, as a child of the view's node; may be absent. With two or more steps
    // it stands only at that many places.
    Ref<Node> scrollbar;
    int scrollbarSteps = 0;
    Event<> onScrolled;
    Event<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

    Node& GetContent() const { return *_content; }
    // How far the content has moved, from 0 at its left or top to GetRange at its end.
    float GetOffset() const { return _offset; }
    void SetOffset(float offset);
    float GetRange() const;
    // The same from 0 to 1, so 0 is the top of a list.
    float GetNormalizedPosition() const;
    void SetNormalizedPosition(float position) { SetOffset(position * GetRange()); }
    // Brings a descendant of the content as near to the middle as the ends allow.
    void CenterOn(const Node& item);
    bool IsDragging() const { return _dragging; }
    // Of the offset, in units a second.
    float GetVelocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    bool AcceptsDrag(bool horizontal) const override { return horizontal == (_axis == 0); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void MoveTo(float offset);
    float GetOverscroll(float offset) const;
    void Coast(float seconds);
    void PlaceScrollbar();

    Ref<Node> _content;
    int _axis;
    float _offset = 0;
    float _dragStartOffset = 0;
    float _lastFrameOffset = 0;
    float _velocity = 0;
    bool _dragging = false;
};

}  // namespace engine
