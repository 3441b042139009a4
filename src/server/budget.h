#pragma once

#include <cstddef>

namespace server {

// What all the server's connections together may hold of one kind, such as the frames that have not all
// arrived or what waits to be sent. Under the total, each connection holds what its own limit allows; past
// it, a connection may still hold up to a floor, which is all that an honest client needs at a time, and
// one that wants more is closed, so that many connections that each hold much cannot fill the memory.
class Budget {
public:
    struct Bounds {
        std::size_t total = 0;
        std::size_t floor = 0;
    };

    explicit Budget(Bounds bounds) : _bounds(bounds) {}

    // Moves one connection's holding from `before` to `after`; false, with nothing changed, when it may
    // not grow that far.
    bool Move(std::size_t before, std::size_t after) {
        if (after > before && after > _bounds.floor && _held - before + after > _bounds.total)
            return false;
        _held = _held - before + after;
        return true;
    }
    std::size_t GetHeld() const { return _held; }

private:
    Bounds _bounds;
    std::size_t _held = 0;
};

}  // namespace server
