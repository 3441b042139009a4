#pragma once

#include <memory>
#include <vector>

#include "engine/core/frame_clock.h"
#include "engine/core/task.h"

namespace engine {

class Component;

// A started task, with the chain of tasks that it awaits. It is alive until it ends or is stopped.
class Fibre : public Object {
public:
    Fibre(Task task, Component& owner, const FrameClock& clock);

    bool IsOwnedBy(const Component& component) const { return _owner == &component; }
    bool IsDue() const;
    void Resume();
    void Stop() { MarkDead(); }

    void WaitFor(std::coroutine_handle<> waiter, const Wait& wait);
    void WaitFor(std::coroutine_handle<> waiter, Fibre& other);

private:
    Task _task;
    Component* _owner;
    const FrameClock& _clock;
    std::coroutine_handle<> _waiter;
    std::uint64_t _firstFrame = 0;
    const double* _watchedTime;
    double _dueTime = 0;
    Ref<Fibre> _awaited;
};

// Resumes the tasks of one app, in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock) : _clock(clock) {}

    TaskHandle Start(Task task, Component& owner);
    void StopAllOf(const Component& owner);
    void ResumeDue();
    // Frees what has ended. No task may be on the stack.
    void Sweep();
    void Clear() { _fibres.clear(); }

private:
    const FrameClock& _clock;
    std::vector<std::unique_ptr<Fibre>> _fibres;
};

}  // namespace engine
