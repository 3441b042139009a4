/*
 * Drives one app frame by frame and makes it the current one while its code runs. Step moves the
 * clocks and then passes control through scene loading, input, component hooks and tasks in a
 * fixed order, while Pause, Resume and Quit send hooks through the node tree with Broadcast. Scope
 * swaps the process-wide current pointer and puts the former one back on exit, so scopes can nest.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/node.h"
#include "engine/core/scenes.h"
#include "engine/input/input_dispatcher.h"

namespace engine {
namespace {

constexpr float kCanvasWidth = 1080, kShortestCanvas = 1920, kTallestCanvas = 2400;
// After a hitch, animations go on from where they were instead of jumping.
constexpr double kLongestFrame = 0.1;

}  // namespace

Runtime::Scope::Scope(Runtime& runtime) : _outer(_current) {
    SetCurrent(&runtime);
}

Runtime::Scope::~Scope() {
    SetCurrent(_outer);
}

Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)),
      _root(std::make_unique<Node>(*this, "")),
      _input(std::make_unique<InputDispatcher>(*_root)) {
    _root->At(Anchor::TopLeft).Size(kCanvasWidth, kShortestCanvas);
    _root->_active = true;
}

Runtime::~Runtime() {
    const Scope scope(*this);
    // The locals go last, so that whatever runs while tasks and nodes are torn down can still
    // reach class-level state through the scope.
    _scheduler.Clear();
    _lifecycle.Sweep();
    _root.reset();
    _locals.Clear();
}

Runtime& Runtime::Current() {
    if (!_current)
        AppLocals::ThrowNoApp();
    return *_current;
}

void Runtime::SetCurrent(Runtime* runtime) {
    // Both pointers change together, or class-level state would belong to another app than
    // Current().
    _current = runtime;
    AppLocals::_current = runtime ? &runtime->_locals : nullptr;
}

void Runtime::Step(double seconds) {
    _clock.realTime += seconds;
    if (_paused)
        return;
    const Scope scope(*this);
    // With a scale of 2, a hitch of 0.5 s moves scaled time by 0.1 * 2 = 0.2 s, while realTime and
    // realDelta take the full 0.5.
    const double scaled = std::min(seconds, kLongestFrame) * _clock.scale;
    ++_clock.frame;
    _clock.time += scaled;
    _clock.delta = static_cast<float>(scaled);
    _clock.realDelta = static_cast<float>(seconds);

    Scenes::FinishLoading();
    _lifecycle.StartPending();
    _input->Dispatch();
    // Repeated after input, and again after tasks, so that components these bring in get their
    // start before the next update stage.
    _lifecycle.StartPending();
    _lifecycle.Update();
    _scheduler.ResumeDue();
    _lifecycle.StartPending();
    _lifecycle.LateUpdate();
    _lifecycle.CreatePending();
    _scheduler.Sweep();
    _lifecycle.Sweep();
}

void Runtime::Skip(double seconds) {
    // Neither capped like a step nor counted as a frame; delta keeps its last value.
    _clock.realTime += seconds;
    if (!_paused)
        _clock.time += seconds * _clock.scale;
}

void Runtime::Pause() {
    // A repeated call ends here, so the hooks run once per change of state.
    if (std::exchange(_paused, true))
        return;
    const Scope scope(*this);
    _input->Cancel();
    Broadcast([](Component& component) { component.OnFocus(false); });
    Broadcast([](Component& component) { component.OnPause(true); });
}

void Runtime::Resume() {
    if (!std::exchange(_paused, false))
        return;
    const Scope scope(*this);
    _input->Cancel();
    RequestDraw();
    Broadcast([](Component& component) { component.OnPause(false); });
    Broadcast([](Component& component) { component.OnFocus(true); });
}

void Runtime::Quit() {
    const Scope scope(*this);
    // The hooks come first, while the nodes they may look at still exist.
    Broadcast([](Component& component) { component.OnQuit(); });
    _root->DestroyChildren();
}

void Runtime::SetScreenSize(Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0)
        return;
    // A window of 1440 by 2960 gives a height of 2220; a square one gives 1080, which is raised to
    // 1920.
    const float height = std::round(kCanvasWidth * pixels.y / pixels.x);
    _root->Size(kCanvasWidth, std::clamp(height, kShortestCanvas, kTallestCanvas));
    RequestDraw();
}

void Runtime::Broadcast(const std::function<void(Component&)>& hook) {
    for (const Ref<Component>& component : _root->GetAllInChildren<Component>()) {
        // The list is gathered before the first hook runs, and a hook may destroy or disable a
        // later component, so each is tested at its turn.
        if (component && component->IsActiveAndEnabled())
            RunContained(component.Get(), [&] { hook(*component); });
    }
}

}  // namespace engine
