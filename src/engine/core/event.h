#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

// A callable that does nothing once its owner is gone. Made by Bind and Guard.
template <class F>
struct Guarded {
    Ref<Object> owner;
    F call;
    // The bytes of the bound method, by which two bindings are told apart; zero for a lambda.
    std::array<std::size_t, 2> method{};

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype(void(call(std::forward<Args>(args)...))) {
        if (owner)
            call(std::forward<Args>(args)...);
    }
};

// A callback that runs only while `owner` lives, so it may capture the owner and what the owner holds.
template <class F>
Guarded<F> Guard(Object& owner, F callback) {
    return {owner, std::move(callback)};
}

// A weak call of a method, with its first arguments given now. It converts to any matching std::function.
template <class T, class Method, class... Bound>
auto Bind(T& owner, Method method, Bound... bound) {
    auto guarded = Guard(owner, std::bind_front(method, &owner, std::move(bound)...));
    static_assert(sizeof method == sizeof guarded.method);
    std::memcpy(guarded.method.data(), &method, sizeof method);
    return guarded;
}

// An entry of an event. Two are equal when they bind the same method of the same object.
template <class... Args>
class Listener {
public:
    template <class F>
    Listener(Guarded<F> guarded)
        : _call(std::move(guarded.call)), _owner(guarded.owner), _method(guarded.method), _owned(true) {}
    template <class F,
              class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_same_v<F, Listener>>>
    Listener(F callback) : _call(std::move(callback)) {}

    bool IsExpired() const { return !_call || (_owned && !_owner); }
    void operator()(Args... args) const {
        if (!IsExpired())
            RunContained(_owner.Get(), [&] { _call(args...); });
    }
    bool operator==(const Listener& other) const {
        return _method != decltype(_method){} && _method == other._method && _owner == other._owner;
    }

private:
    std::function<void(Args...)> _call;
    Ref<Object> _owner;
    std::array<std::size_t, 2> _method{};
    bool _owned = false;
};

// Calls its listeners in the order of subscription, over the list as it stood when the raise began.
template <class... Args>
class Event {
public:
    void Subscribe(Listener<Args...> listener) {
        std::erase_if(_listeners, [](const auto& entry) { return entry.IsExpired(); });
        _listeners.push_back(std::move(listener));
    }
    // Removes the last equal entry.
    void Unsubscribe(const Listener<Args...>& listener) {
        for (std::size_t i = _listeners.size(); i-- > 0;) {
            if (_listeners[i] == listener)
                return void(_listeners.erase(_listeners.begin() + i));
        }
    }
    void Clear() { _listeners.clear(); }
    bool IsEmpty() const { return _listeners.empty(); }

    void Raise(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners)
            listener(args...);
    }

private:
    std::vector<Listener<Args...>> _listeners;
};

}  // namespace engine
