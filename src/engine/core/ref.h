#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

namespace detail {

// Outlives its object for as long as a handle points at it.
struct Life {
    int holders = 1;
    bool alive = true;
};

void FreeLife(Life* life);
inline void Release(Life* life) {
    if (life && --life->holders == 0)
        FreeLife(life);
}
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

// Anything that a Ref can point at: nodes, components, and plain classes that want weak handles.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False from the moment of destruction, although the memory stays until the frame ends.
    bool IsAlive() const { return _life->alive; }

protected:
    void MarkDead() { _life->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Life* _life;
};

// A weak handle: it turns empty when its target is destroyed, and throws when used empty.
// T is an Object, or an interface that an Object implements. It may be incomplete where a field is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? LifeOf(*target) : nullptr) {}
    Ref(T& target) : Ref(&target, LifeOf(target)) {}
    Ref(const Ref& other) : Ref(other._target, other._life) {}
    Ref(Ref&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _life(std::exchange(other._life, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get(), other._life) {}
    ~Ref() { detail::Release(_life); }

    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
        return *this;
    }

    explicit operator bool() const { return _life && _life->alive; }
    // Null when empty.
    T* Get() const { return *this ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this)
            detail::ThrowEmptyRef(typeid(T*));
        return *_target;
    }
    // The same object as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return Ref<U>(cast, cast ? _life : nullptr);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life == other._life || (!*this && !other);
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    Ref(T* target, detail::Life* life) : _target(target), _life(life) {
        if (_life)
            ++_life->holders;
    }

    static detail::Life* LifeOf(T& target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object&>(target)._life;
        else
            return dynamic_cast<const Object&>(target)._life;
    }

    T* _target = nullptr;
    detail::Life* _life = nullptr;
};

}  // namespace engine
