// A node's place on the canvas. Boxes are worked out on demand and kept until some size changes.
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout.h"

namespace engine {

// Asks for a redraw but no new layout, so it suits only fields that Resolve does not read.
template <class T>
Node& Node::Change(T& field, const T& value) {
    if (field != value) {
        field = value;
        Redraw();
    }
    return *this;
}

Node& Node::Size(float width, float height) {
    if (_size == Vec2{width, height})
        return *this;
    _size = {width, height};
    Relayout();
    return *this;
}

Node& Node::At(Vec2 anchor, Vec2 offset) {
    // CenterAt also sets the pivot to the centre, so Pivot has to come last. With TopRight, the
    // node's own top right corner lands on the parent's.
    return CenterAt(anchor, offset).Pivot(anchor);
}

Node& Node::CenterAt(Vec2 anchor, Vec2 offset) {
    _anchorMin = _anchorMax = anchor;
    _position = offset;
    return Pivot(Anchor::Center);
}

Node& Node::Fill(Insets insets) {
    return Span(Anchor::TopLeft, Anchor::BottomRight, insets);
}

Node& Node::Span(Vec2 from, Vec2 to, Insets insets) {
    _anchorMin = from;
    _anchorMax = to;
    // The size is kept as a difference from the anchored span. Insets of 10 and 30 along one axis
    // give -40, and with a centred pivot a position of 10 - 20 = -10. The position uses the pivot
    // as it stands, so a pivot other than the current one must be set before this call.
    _size = -insets.GetTotal();
    _position = insets.GetStart() - insets.GetTotal() * _pivot;
    Relayout();
    return *this;
}

Node& Node::Pivot(Vec2 pivot) {
    _pivot = pivot;
    Relayout();
    return *this;
}

Node& Node::Floating() {
    _floating = true;
    Relayout();
    return *this;
}

Node& Node::Weight(float weight) {
    _weight = weight;
    Relayout();
    return *this;
}

Node& Node::SetPosition(Vec2 position) {
    return Change(_position, position);
}

Node& Node::SetScale(Vec2 scale) {
    return Change(_scale, scale);
}

Node& Node::SetEulerAngles(Vec3 degrees) {
    return Change(_euler, degrees);
}

Node& Node::SetZoom(float zoom) {
    return Change(_zoom, zoom);
}

Node& Node::SetAlpha(float alpha) {
    return Change(_alpha, Clamp01(alpha));
}

Node& Node::SetGrey(bool grey) {
    return Change(_grey, grey);
}

Node& Node::SetInteractable(bool interactable) {
    _interactable = interactable;
    return *this;
}

Node& Node::SetVisible(bool visible) {
    return Change(_visible, visible);
}

Node& Node::SetClips(bool clips) {
    return Change(_clips, clips);
}

Node& Node::SetCached(bool cached) {
    return Change(_cached, cached);
}

Node& Node::SetSortingLayer(int layer) {
    return Change(_layer, std::optional(layer));
}

Node& Node::SetSortingOrder(int order) {
    return Change(_order, order);
}

Node& Node::SetBlocksTaps(bool blocks) {
    _blocksTaps = blocks;
    return *this;
}

Node& Node::SetTapMargin(float margin) {
    _tapMargin = margin;
    return *this;
}

Vec2 Node::GetSize() const {
    Resolve();
    return _box.size;
}

Affine Node::GetLocalTransform() const {
    Resolve();
    Affine transform;
    transform.origin = _box.min + _pivot * _box.size + _position;
    // The box is measured from the parent's top left corner, but the parent's space starts at its
    // pivot. A parent 200 wide with a centred pivot shifts the origin by -100.
    if (_parent)
        transform.origin += _parent->GetRect().min;

    Vec2 scale = _scale * _zoom;
    if (!_solid && _euler != Vec3{}) {
        // A turn about y narrows the width and one about x the height, by the cosine: 60 degrees
        // halves it, and past 90 it is mirrored. A solid node gets no rotation at all here.
        scale *= Vec2{std::cos(Radians(_euler.y)), std::cos(Radians(_euler.x))};
        transform.x = Rotate({1, 0}, _euler.z);
        transform.y = {-transform.x.y, transform.x.x};
    }
    transform.x *= scale.x;
    transform.y *= scale.y;
    return transform;
}

Affine Node::GetWorldTransform() const {
    return _parent ? _parent->GetWorldTransform() * GetLocalTransform() : GetLocalTransform();
}

Node& Node::SetWorldPosition(Vec2 position) {
    const Vec2 local = _parent ? _parent->GetWorldTransform().Inverse().Apply(position) : position;
    // Adds only the missing distance, so the part that comes from anchors or layout stays out of
    // _position. With a position of 5, an origin at 105 and a target of 130, the new position is
    // 30.
    return SetPosition(_position + local - GetLocalTransform().origin);
}

float Node::GetWorldRotation() const {
    return _euler.z + (_parent ? _parent->GetWorldRotation() : 0);
}

bool Node::IsInLayout() const {
    // Tests the node's own switch rather than _active, so a layout inside an inactive subtree
    // still counts its children.
    return _parent && _parent->_layout && _activeSelf && !_floating;
}

const Content* Node::GetContent() const {
    return _layout ? _layout : _content;
}

void Node::Resolve() const {
    // One version serves the whole app, so a layout request anywhere makes this box be worked out
    // again on next use.
    if (_boxVersion == _runtime.GetLayoutVersion())
        return;
    if (IsInLayout())
        return _parent->_layout->Arrange();

    const Vec2 parentSize = _parent ? _parent->GetSize() : Vec2{};
    _box.size.x = ResolveFreeLength(0, 0);
    // The width comes first because a fitted height depends on it, as with text that wraps.
    _box.size.y = ResolveFreeLength(1, _box.size.x);
    // The pivot picks a point between the anchors, and the box is hung from it. Anchors 0 and 1, a
    // centred pivot, a parent of 100 and a size of 60 give 50 - 30 = 20.
    _box.min = (_anchorMin + (_anchorMax - _anchorMin) * _pivot) * parentSize - _pivot * _box.size;
    _boxVersion = _runtime.GetLayoutVersion();
}

float Node::ResolveFreeLength(int axis, float width) const {
    // kFit and kFill are markers, not lengths, so they must be caught before the sum below.
    if (_size[axis] == kFit) {
        const Content* content = GetContent();
        return !content ? 0 : axis == 0 ? content->MeasureWidth() : content->MeasureHeight(width);
    }
    const float parentLength = _parent ? _parent->GetSize()[axis] : 0;
    if (_size[axis] == kFill)
        return parentLength;
    // With equal anchors this is the plain size; with anchors 0 and 1, a size of -40 in a parent
    // of 200 gives 160.
    return _size[axis] + (_anchorMax[axis] - _anchorMin[axis]) * parentLength;
}

}  // namespace engine
