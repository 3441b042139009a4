#pragma once

#include <iterator>
#include <vector>

#include "engine/core/ref.h"

namespace MorvaneFramework {

// A view of a library's own list for one type: later registrations and removals show in it, destroyed
// behaviours do not. It is false when there is none, and must not outlive the library.
template <class T>
class BehaviourList {
public:
    using Entries = std::vector<engine::Ref<T>>;

    // By index, so that behaviours may be registered or destroyed during a loop.
    class Iterator {
    public:
        explicit Iterator(const Entries* entries) : _entries(entries) { SkipDead(); }
        engine::Ref<T> operator*() const { return (*_entries)[_index]; }
        Iterator& operator++() {
            ++_index;
            SkipDead();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return !_entries || _index >= _entries->size(); }

    private:
        void SkipDead() {
            while (*this != std::default_sentinel && !(*_entries)[_index])
                ++_index;
        }

        const Entries* _entries;
        std::size_t _index = 0;
    };

    explicit BehaviourList(const Entries* entries = nullptr) : _entries(entries) {}

    explicit operator bool() const { return begin() != end(); }
    Iterator begin() const { return Iterator(_entries); }
    std::default_sentinel_t end() const { return {}; }
    engine::Ref<T> GetFirst() const { return *this ? *begin() : nullptr; }
    // A copy, for indexing and sorting, or for a loop that unregisters.
    Entries ToVector() const {
        Entries copy;
        for (engine::Ref<T> entry : *this)
            copy.push_back(std::move(entry));
        return copy;
    }

private:
    const Entries* _entries;
};

}  // namespace MorvaneFramework
