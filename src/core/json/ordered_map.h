/*
 * Keeps keys and values in a vector searched from the front, so each look-up costs time in
 * proportion to the size. For a missing key Find gives null, At throws and operator[] appends an
 * empty value. Declaring mapped_type makes the JSON code treat it as a map.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zuvo {

// A short map with text keys that keeps them in the order of insertion, as its JSON text does.
template <class Value>
class OrderedMap {
public:
    using key_type = std::string;
    using mapped_type = Value;

    Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(std::string_view key) const {
        for (const auto& [name, value] : _entries) {
            if (name == key)
                return &value;
        }
        return nullptr;
    }

    Value& At(std::string_view key) {
        if (Value* value = Find(key))
            return *value;
        throw std::out_of_range("The key '" + std::string(key) + "' is not present");
    }

    // Appending can move the entries, so pointers and references from earlier look-ups may dangle
    // afterwards.
    Value& operator[](std::string_view key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }

private:
    std::vector<std::pair<std::string, Value>> _entries;
};

}  // namespace Zuvo
