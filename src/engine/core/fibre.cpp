/*
 * Runs coroutines as fibres. Start runs a task up to its first wait, WaitFor notes which coroutine
 * waits and for what, and ResumeDue continues it once that is met. Ended or stopped fibres are
 * only marked dead, and stay in the list until Sweep.
 */
#include "engine/core/fibre.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Sixty steps of 1/60 s must make a second, whatever the rounding.
constexpr double kTimeSlack = 1e-6;

}  // namespace

Fibre::Fibre(Task task, Component& owner, const FrameClock& clock)
    : _task(std::move(task)),
      _owner(&owner),
      _clock(clock),
      _waiter(_task._handle),
      _watchedTime(&clock.time) {
    _task._handle.promise().fibre = this;
}

bool Fibre::IsDue() const {
    return *_watchedTime >= _dueTime && _clock.frame >= _firstFrame && !_awaited && IsAlive();
}

void Fibre::Resume() {
    _waiter.resume();
    // The resumed coroutine may be an inner one; the fibre ends only with its outermost task.
    if (!_task._handle.done())
        return;
    MarkDead();
    RunContained(_owner, [this] { _task.await_resume(); });
}

void Fibre::WaitFor(std::coroutine_handle<> waiter, const Wait& wait) {
    _waiter = waiter;
    // Even a wait of 0 seconds begun in frame 10 lasts until frame 11, so one pass cannot resume
    // it again.
    _firstFrame = _clock.frame + 1;
    _watchedTime = wait.real ? &_clock.realTime : &_clock.time;
    _dueTime = *_watchedTime + wait.seconds - kTimeSlack;
}

void Fibre::WaitFor(std::coroutine_handle<> waiter, Fibre& other) {
    _waiter = waiter;
    _awaited = other;
}

TaskHandle Scheduler::Start(Task task, Component& owner) {
    // The task may start others and so make the list grow; the fibre itself stays put behind its
    // unique_ptr.
    Fibre& fibre = *_fibres.emplace_back(std::make_unique<Fibre>(std::move(task), owner, _clock));
    fibre.Resume();
    return TaskHandle(fibre);
}

void Scheduler::StopAllOf(const Component& owner) {
    for (const auto& fibre : _fibres) {
        if (fibre->IsOwnedBy(owner))
            fibre->Stop();
    }
}

void Scheduler::ResumeDue() {
    // By index, since a task may start others.
    for (std::size_t i = 0; i < _fibres.size(); ++i) {
        if (_fibres[i]->IsDue())
            _fibres[i]->Resume();
    }
}

void Scheduler::Sweep() {
    std::erase_if(_fibres, [](const auto& fibre) { return !fibre->IsAlive(); });
}

}  // namespace engine
