/*
 * Passes control between coroutines. Awaiting a Task jumps into it and its end jumps back to the
 * caller, while TaskHandle and Wait leave the waiter to its fibre, which each awaited task takes
 * over from its caller.
 */
#include "engine/core/task.h"

#include "engine/core/fibre.h"

namespace engine {

std::coroutine_handle<> Task::Return::await_suspend(Handle ended) const noexcept {
    const std::coroutine_handle<> caller = ended.promise().caller;
    // Without a caller, control returns to whoever resumed the coroutine.
    return caller ? caller : std::noop_coroutine();
}

Task::~Task() {
    if (_handle)
        _handle.destroy();
}

std::coroutine_handle<> Task::await_suspend(Handle caller) const {
    _handle.promise().caller = caller;
    _handle.promise().fibre = caller.promise().fibre;
    return _handle;
}

void Task::await_resume() const {
    if (_handle.promise().failure)
        std::rethrow_exception(_handle.promise().failure);
}

TaskHandle::TaskHandle(Fibre& fibre) : _fibre(fibre) {}

bool TaskHandle::IsRunning() const {
    return static_cast<bool>(_fibre);
}

void TaskHandle::Stop() const {
    if (_fibre)
        _fibre->Stop();
}

void TaskHandle::await_suspend(Task::Handle waiter) const {
    // The fibre exists here, since await_ready skips the suspension when it is gone.
    waiter.promise().fibre->WaitFor(waiter, *_fibre);
}

void Wait::await_suspend(Task::Handle waiter) const {
    waiter.promise().fibre->WaitFor(waiter, *this);
}

}  // namespace engine
