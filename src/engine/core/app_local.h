#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// The values of every AppLocal in one running app.
class AppLocals {
public:
    AppLocals() = default;
    AppLocals(const AppLocals&) = delete;
    ~AppLocals() { Clear(); }

    void* Find(std::size_t slot) const { return slot < _values.size() ? _values[slot] : nullptr; }
    void Put(std::size_t slot, void* value, void (*destroy)(void*));
    // Destroys the values, the last made first.
    void Clear();

    static std::size_t NewSlot();
    static AppLocals& Current() { return _current ? *_current : ThrowNoApp(); }

private:
    friend class Runtime;
    [[noreturn]] static AppLocals& ThrowNoApp();

    static inline AppLocals* _current = nullptr;
    std::vector<void*> _values;
    std::vector<std::pair<std::size_t, void (*)(void*)>> _made;
};

// Class-level state. Each app sees a value of its own, made on first use:
//
//     static inline AppLocal<bool> canStartGame;      ...      *canStartGame = true;
template <class T>
class AppLocal {
public:
    AppLocal() = default;
    // For a value that does not start as T{}.
    explicit AppLocal(T (*initial)()) : _initial(initial) {}
    AppLocal(const AppLocal&) = delete;

    T& operator*() const {
        AppLocals& locals = AppLocals::Current();
        void* value = locals.Find(_slot);
        return value ? *static_cast<T*>(value) : Make(locals);
    }
    T* operator->() const { return &**this; }

private:
    T& Make(AppLocals& locals) const {
        T* value = _initial ? new T(_initial()) : new T();
        locals.Put(_slot, value, [](void* made) { delete static_cast<T*>(made); });
        return *value;
    }

    std::size_t _slot = AppLocals::NewSlot();
    T (*_initial)() = nullptr;
};

}  // namespace engine
