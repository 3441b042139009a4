#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/app_local.h"
#include "engine/core/fibre.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/math/vec.h"

namespace engine {

class InputDispatcher;

struct RuntimeOptions {
    std::uint64_t seed = 1;
    // Takes the log in place of the process's logger.
    std::function<void(LogLevel, std::string_view)> log;
};

// The engine's side of one running app: its nodes, tasks, clocks and class-level state. Several can live
// in one process. Destroying one is a kill: no hook runs. Call Quit first for an orderly end.
class Runtime {
public:
    // Makes a runtime the current one for a while. Its own operations below do so by themselves.
    class Scope {
    public:
        explicit Scope(Runtime& runtime);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Runtime* _outer;
    };

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();

    static bool HasCurrent() { return _current != nullptr; }
    static Runtime& Current();

    // One frame: scene load, input, start, update, tasks, late update. While paused only real time passes.
    void Step(double seconds);
    // Moves both clocks on without a frame.
    void Skip(double seconds);
    // To the background: focus lost, then pause. And back: resume, then focus gained.
    void Pause();
    void Resume();
    bool IsPaused() const { return _paused; }
    void Quit();

    // Fits the canvas to a window of this many pixels.
    void SetScreenSize(Vec2 pixels);
    Node& GetRoot() const { return *_root; }
    InputDispatcher& GetInput() const { return *_input; }

    // Whether anything that shows has changed since the last call.
    bool TakeDrawRequest() { return std::exchange(_drawRequested, false); }
    void RequestDraw() { _drawRequested = true; }
    void RequestLayout() { ++_layoutVersion; }
    std::uint64_t GetLayoutVersion() const { return _layoutVersion; }

    const RuntimeOptions& GetOptions() const { return _options; }
    FrameClock& GetClock() { return _clock; }
    Lifecycle& GetLifecycle() { return _lifecycle; }
    Scheduler& GetScheduler() { return _scheduler; }
    int NewInstanceId() { return ++_lastInstanceId; }

private:
    static void SetCurrent(Runtime* runtime);
    void Broadcast(const std::function<void(Component&)>& hook);

    static inline Runtime* _current = nullptr;

    RuntimeOptions _options;
    AppLocals _locals;
    FrameClock _clock;
    Lifecycle _lifecycle;
    Scheduler _scheduler{_clock};
    int _lastInstanceId = 0;
    std::uint64_t _layoutVersion = 1;
    bool _drawRequested = true;
    bool _paused = false;
    std::unique_ptr<Node> _root;
    std::unique_ptr<InputDispatcher> _input;
};

}  // namespace engine
