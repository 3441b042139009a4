#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zuvo::Json {

// Text that is not JSON, or not JSON of the type asked for. The message names the entry at fault.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Reading {
    // Stored and received text: unknown members are ignored and null stands for a default.
    Lenient,
    // Text that we wrote by hand: either of those is a slip.
    Strict,
};

// One entry of a Document, which must outlive it. Asking for the wrong kind of value throws Error.
class Value {
public:
    bool IsStrict() const { return _reading == Reading::Strict; }
    bool IsNull() const;
    bool IsText() const;

    bool GetBool() const;
    std::int64_t GetInteger(std::int64_t min, std::int64_t max) const;
    double GetNumber() const;
    const std::string& GetText() const;
    std::vector<Value> GetElements() const;
    std::vector<std::pair<std::string_view, Value>> GetMembers() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class Document;
    Value(const nlohmann::ordered_json& root, const nlohmann::ordered_json& node, Reading reading)
        : _root(&root), _node(&node), _reading(reading) {}

    const nlohmann::ordered_json* _root;
    const nlohmann::ordered_json* _node;
    Reading _reading;
};

// A parsed JSON text. The empty text reads as null.
class Document {
public:
    explicit Document(std::string_view text);

    Value GetRoot(Reading reading = Reading::Lenient) const { return Value(*_root, *_root, reading); }

private:
    std::shared_ptr<const nlohmann::ordered_json> _root;
};

}  // namespace Zuvo::Json
