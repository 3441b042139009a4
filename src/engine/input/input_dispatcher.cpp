/*
 * Turns queued input into press, drag, tap, wheel and key calls on components. Dispatch takes
 * entries off the queue and Handle routes each one. Press stores the hit node, the tap target and
 * its handlers; Move may turn the press into a drag; Release ends either. Later calls go to the
 * stored handlers, so a gesture stays with its nodes wherever the pointer goes.
 */
#include "engine/input/input_dispatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/hit_test.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 22;

// Takes the list by value: a handler may end the gesture that it belongs to.
template <class Handler>
void Send(std::vector<Ref<Handler>> handlers, void (Handler::*hook)(const PointerEvent&),
          PointerEvent event) {
    for (const Ref<Handler>& handler : handlers) {
        // Looked up again before each call, because an earlier handler in the list may have
        // disabled or removed this one.
        const Ref<Component> component = handler.template As<Component>();
        if (component && component->IsActiveAndEnabled())
            RunContained(component.Get(), [&] { ((*handler).*hook)(event); });
    }
}

}  // namespace

void InputDispatcher::Dispatch() {
    _state.pressed = _state.released = false;
    _state.key.reset();
    // Down, Up, Down, Up takes two frames: the first stops at its Up, or code that asks once a
    // frame would miss a release.
    while (!_queue.empty() && !_state.released && !_state.key) {
        const Queued input = std::move(_queue.front());
        // Taken off before it is handled, since a handler may call Cancel, which clears the queue.
        _queue.pop_front();
        RunContained(_state.focus.Get(), [&] { Handle(input); });
    }
}

void InputDispatcher::Handle(const Queued& input) {
    switch (input.kind) {
        case Kind::Down:
            return Press(input.position);
        case Kind::Move:
            return Move(input.position);
        case Kind::Up:
            // Moving first lets a release far from the press become a drag instead of a tap.
            Move(input.position);
            return Release(true);
        case Kind::Wheel:
            return Scroll(input.position, input.notches);
        case Kind::Key:
            _state.key = input.key;
            if (const auto typist = _state.focus.As<TypingHandler>())
                typist->OnKey(input.key);
            return;
        case Kind::Text:
            if (const auto typist = _state.focus.As<TypingHandler>())
                typist->OnTextTyped(input.text);
            return;
    }
}

void InputDispatcher::Cancel() {
    _queue.clear();
    Release(false);
}

void InputDispatcher::SetFocus(Component* component) {
    if (_state.focus == component)
        return;
    // The new focus is in place before the old component hears of its loss, so a query from
    // OnFocusLost sees the new one.
    if (const auto previous = std::exchange(_state.focus, component).As<TypingHandler>())
        previous->OnFocusLost();
}

void InputDispatcher::Press(Vec2 position) {
    // A press while the pointer is still down ends the former gesture without a tap.
    Release(false);
    _state.pointer = {position, position};
    _state.down = _state.pressed = true;

    const HitTest test(_root);
    _hit = test.FindNode(position);
    _tapTarget = test.FindTapTarget(position);
    // Comes before OnPointerDown, so that a handler can take the focus there and keep it.
    if (_state.focus && _tapTarget != &_state.focus->GetNode())
        SetFocus(nullptr);
    _state.selected = _tapTarget;
    if (!_tapTarget)
        return;
    _tapHandlers = GetHandlers<TapHandler>(*_tapTarget);
    Send(_tapHandlers, &TapHandler::OnPointerDown, _state.pointer);
}

void InputDispatcher::Move(Vec2 position) {
    PointerEvent& pointer = _state.pointer;
    pointer.delta = position - std::exchange(pointer.position, position);
    if (!_state.down || pointer.delta == Vec2{})
        return;
    // BeginDrag empties `_hit`, so a drag is tried once for each press.
    if (_hit && Length(position - pointer.pressPosition) > kDragThreshold)
        BeginDrag();
    Send(_dragHandlers, &DragHandler::OnDrag, pointer);
}

void InputDispatcher::BeginDrag() {
    const PointerEvent& pointer = _state.pointer;
    const Vec2 moved = pointer.position - pointer.pressPosition;
    // A move of (10, 25) is about 27 long and counts as vertical; so does a tie. When no handler
    // up the tree accepts the direction, the tap target stays and the press can still end in a
    // tap.
    const bool horizontal = std::abs(moved.x) > std::abs(moved.y);
    for (Node* node = std::exchange(_hit, nullptr).Get(); node && _dragHandlers.empty();
         node = node->GetParent()) {
        _dragHandlers = GetHandlers<DragHandler>(*node);
        std::erase_if(_dragHandlers, [&](const auto& handler) { return !handler->AcceptsDrag(horizontal); });
    }
    if (_dragHandlers.empty())
        return;
    _tapTarget = nullptr;
    Send(std::exchange(_tapHandlers, {}), &TapHandler::OnPointerUp, pointer);
    Send(_dragHandlers, &DragHandler::OnBeginDrag, {pointer.pressPosition, pointer.pressPosition});
}

void InputDispatcher::Release(bool mayTap) {
    if (!std::exchange(_state.down, false))
        return;
    _state.released = mayTap;
    _hit = nullptr;
    // The gesture is moved into locals before any handler runs, so one that calls Cancel finds
    // nothing left to release.
    const auto tapHandlers = std::exchange(_tapHandlers, {});
    const Ref<Node> target = std::exchange(_tapTarget, nullptr);
    Send(std::exchange(_dragHandlers, {}), &DragHandler::OnEndDrag, _state.pointer);
    Send(tapHandlers, &TapHandler::OnPointerUp, _state.pointer);
    // Searched afresh, as the handlers just called may have changed the tree. A drag has already
    // cleared the target, so no tap follows it.
    if (mayTap && target && target == HitTest(_root).FindTapTarget(_state.pointer.position))
        Send(tapHandlers, &TapHandler::OnTap, _state.pointer);
}

void InputDispatcher::Scroll(Vec2 position, float notches) {
    for (Node* node = HitTest(_root).FindNode(position); node; node = node->GetParent()) {
        for (const auto& handler : GetHandlers<DragHandler>(*node)) {
            if (handler->OnWheel(notches))
                return;
        }
    }
}

}  // namespace engine
