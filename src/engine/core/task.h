#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Fibre;

// A coroutine that a component runs (Component::StartTask) or that another task awaits.
// It takes its arguments by value, and is never a capturing lambda. Keep lambdas out of a co_await
// expression too, naming them in a statement before it: GCC 12 destroys their captures twice.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Fibre* fibre = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Task();

    // Awaiting a task runs it as a part of the awaiting one: both stop together.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Fibre;
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// A started task. Awaiting it waits until it has ended or was stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::nullptr_t) {}
    explicit TaskHandle(Fibre& fibre);

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // A task that stops itself goes on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Task::Handle waiter) const;
    void await_resume() const {}

private:
    Ref<Fibre> _fibre;
};

// What a task awaits to let time pass. Every wait lasts at least until the next frame.
struct Wait {
    double seconds;
    bool real;

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle waiter) const;
    void await_resume() const {}
};

inline Wait Seconds(double seconds) {
    return {seconds, false};
}

inline Wait RealSeconds(double seconds) {
    return {seconds, true};
}

inline Wait NextFrame() {
    return {0, true};
}

}  // namespace engine
