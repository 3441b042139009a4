#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rooms {

// What a property, an argument or an event carries: nothing, an integer, a text or a list of values.
// A value may come from any peer, so every reader has to allow for another kind than it expects.
struct Value {
    using List = std::vector<Value>;

    Value() = default;
    Value(int number) : data(std::int64_t{number}) {}
    Value(std::int64_t number) : data(number) {}
    Value(const char* text) : data(std::string(text)) {}
    Value(std::string text) : data(std::move(text)) {}
    Value(List list) : data(std::move(list)) {}

    bool IsNull() const { return data.index() == 0; }
    // Empty also when the integer does not fit an int.
    std::optional<int> AsInt() const;
    const std::string* AsText() const { return std::get_if<std::string>(&data); }
    const List* AsList() const { return std::get_if<List>(&data); }

    bool operator==(const Value& other) const;

    std::variant<std::monostate, std::int64_t, std::string, List> data;
};

// In a write, a null value removes its key.
using Properties = std::map<std::string, Value>;

// The value under a key, or a null value.
const Value& Find(const Properties& properties, const std::string& key);
void Apply(Properties& properties, const Properties& changes);

}  // namespace rooms
