/*
 * Numbers the slots for the whole process, while each app fills a table of its own and destroys
 * its values in reverse order.
 */
#include "engine/core/app_local.h"

#include <stdexcept>

namespace engine {

void AppLocals::Put(std::size_t slot, void* value, void (*destroy)(void*)) {
    if (slot >= _values.size())
        _values.resize(slot + 1);
    _values[slot] = value;
    _made.emplace_back(slot, destroy);
}

void AppLocals::Clear() {
    while (!_made.empty()) {
        // Entry and slot are emptied before the destructor runs, so a value that it makes anew is
        // destroyed by a later turn.
        const auto [slot, destroy] = _made.back();
        _made.pop_back();
        destroy(std::exchange(_values[slot], nullptr));
    }
}

std::size_t AppLocals::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

AppLocals& AppLocals::ThrowNoApp() {
    throw std::logic_error("No app is current: open a Runtime::Scope first");
}

}  // namespace engine
