/*
 * Reads and merges loosely typed property values, with a missing key and a null one looking the
 * same to a reader.
 */
#include "rooms/value.h"

#include <utility>

namespace rooms {

std::optional<int> Value::AsInt() const {
    const auto* number = std::get_if<std::int64_t>(&data);
    // Where int has 32 bits, a stored 3000000000 yields nothing instead of a wrapped number.
    if (!number || !std::in_range<int>(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

bool Value::operator==(const Value& other) const {
    return data == other.data;
}

const Value& Find(const Properties& properties, const std::string& key) {
    // Static, so that the reference returned for a missing key outlives the call.
    static const Value kNull;
    const auto found = properties.find(key);
    return found == properties.end() ? kNull : found->second;
}

void Apply(Properties& properties, const Properties& changes) {
    for (const auto& [key, value] : changes) {
        if (value.IsNull())
            properties.erase(key);
        else
            properties[key] = value;
    }
}

}  // namespace rooms
