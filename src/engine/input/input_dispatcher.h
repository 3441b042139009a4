#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/handlers.h"

namespace engine {

struct InputState {
    PointerEvent pointer;
    bool down = false;
    // In this frame.
    bool pressed = false;
    bool released = false;
    std::optional<Key> key;
    Ref<Node> selected;
    Ref<Component> focus;
};

// The one way in for input, from a window or from the driver. It queues what it is given, in canvas units,
// and hands it to the components in the next frame; a frame takes at most one release or key.
class InputDispatcher {
public:
    explicit InputDispatcher(Node& root) : _root(root) {}

    void PointerDown(Vec2 position) { _queue.push_back({Kind::Down, position}); }
    void PointerMove(Vec2 position) { _queue.push_back({Kind::Move, position}); }
    void PointerUp(Vec2 position) { _queue.push_back({Kind::Up, position}); }
    void Wheel(Vec2 position, float notches) { _queue.push_back({Kind::Wheel, position, notches}); }
    void PressKey(Key key) { _queue.push_back({.kind = Kind::Key, .key = key}); }
    void TypeText(std::string text) { _queue.push_back({.kind = Kind::Text, .text = std::move(text)}); }
    bool HasQueuedInput() const { return !_queue.empty(); }

    void Dispatch();
    // Forgets what is queued and lets go of the pointer without a tap.
    void Cancel();
    const InputState& GetState() const { return _state; }
    void SetFocus(Component* component);

private:
    enum class Kind { Down, Move, Up, Wheel, Key, Text };
    struct Queued {
        Kind kind;
        Vec2 position{};
        float notches = 0;
        Key key{};
        std::string text;
    };

    void Handle(const Queued& input);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(bool mayTap);
    void BeginDrag();
    void Scroll(Vec2 position, float notches);

    Node& _root;
    std::deque<Queued> _queue;
    InputState _state;
    Ref<Node> _hit;
    Ref<Node> _tapTarget;
    std::vector<Ref<TapHandler>> _tapHandlers;
    std::vector<Ref<DragHandler>> _dragHandlers;
};

}  // namespace engine
