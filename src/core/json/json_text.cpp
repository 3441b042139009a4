// The reader and the writer share a file so that the JSON library is compiled once.
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/json/reader.h"
#include "core/json/writer.h"

namespace Zuvo::Json {
namespace {

using Node = nlohmann::ordered_json;

// Far deeper than any record; text from a peer must not be able to exhaust the stack.
constexpr int kMaxDepth = 64;

// The parser calls this as it goes, so the limit strikes before the whole tree is built: a depth
// of 64 passes, 65 throws.
bool RefuseDeepNesting(int depth, Node::parse_event_t, Node&) {
    if (depth > kMaxDepth)
        throw Error("nested too deeply");
    return true;
}

// Paths are only needed for faults, so they are searched for then instead of carried along.
std::optional<std::string> PathTo(const Node& target, const Node& from) {
    // Nodes are compared by address, so the two equal entries of [1,1] get different paths. For
    // "x" in {"a":[5,"x"]} the result is ".a[1]".
    if (&from == &target)
        return "";
    if (!from.is_structured())
        return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(target, item.value()))
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
    return std::nullopt;
}

// Bytes of non-ASCII UTF-8 qualify whether char is signed (below ' ') or unsigned (above '~').
bool NeedsEscape(char c) {
    return c < ' ' || c > '~' || c == '"' || c == '\\';
}

}  // namespace

Document::Document(std::string_view text) {
    try {
        _root = std::make_shared<Node>(text.empty() ? Node() : Node::parse(text, RefuseDeepNesting));
    } catch (const Node::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed tag up to the first space. With no space, find gives npos,
        // and npos + 1 wraps to 0, which keeps the whole message.
        throw Error(std::string(message.substr(message.find(' ') + 1)));
    }
}

bool Value::IsNull() const {
    return _node->is_null();
}

bool Value::IsText() const {
    return _node->is_string();
}

bool Value::GetBool() const {
    if (!_node->is_boolean())
        Fail("expected true or false");
    return _node->get<bool>();
}

std::int64_t Value::GetInteger(std::int64_t min, std::int64_t max) const {
    if (!_node->is_number_integer())
        Fail("expected a whole number");
    const auto value = _node->get<std::int64_t>();
    // Numbers above the signed maximum come out negative: 18446744073709551615 reads as -1 and
    // would otherwise pass a range that includes -1.
    const bool wrapped = _node->is_number_unsigned() && value < 0;
    if (wrapped || value < min || value > max)
        Fail("the number is out of range");
    return value;
}

double Value::GetNumber() const {
    if (!_node->is_number())
        Fail("expected a number");
    return _node->get<double>();
}

const std::string& Value::GetText() const {
    if (!_node->is_string())
        Fail("expected a text");
    // The reference points into the Document's tree and lasts only as long as that does.
    return _node->get_ref<const std::string&>();
}

std::vector<Value> Value::GetElements() const {
    if (!_node->is_array())
        Fail("expected a list");
    std::vector<Value> elements;
    elements.reserve(_node->size());
    for (const Node& element : *_node)
        elements.push_back(Value(*_root, element, _reading));
    return elements;
}

std::vector<std::pair<std::string_view, Value>> Value::GetMembers() const {
    if (!_node->is_object())
        Fail("expected an object");
    std::vector<std::pair<std::string_view, Value>> members;
    members.reserve(_node->size());
    for (const auto& [name, member] : _node->get_ref<const Node::object_t&>())
        members.emplace_back(name, Value(*_root, member, _reading));
    return members;
}

void Value::Fail(std::string_view problem) const {
    // The root's path is empty, so its faults carry the problem alone. Deeper ones lose the
    // leading dot: ".gameData.entryFee" becomes "gameData.entryFee: ...".
    const std::string path = PathTo(*_node, *_root).value_or("");
    if (path.empty())
        throw Error(std::string(problem));
    throw Error(fmt::format("{}: {}", path.substr(path.starts_with('.') ? 1 : 0), problem));
}

void Writer::Key(std::string_view name) {
    Text(name);
    _text += ':';
    // Text has just set the flag, which would put a comma between the colon and the value.
    _needsComma = false;
}

// Infinities and NaN skip the round trip, because their printed forms are not JSON.
void Writer::Number(float value) {
    // Widening through the shortest decimal form keeps 0.1f from becoming 0.10000000149.
    Number(std::isfinite(value) ? Node::parse(fmt::format("{}", value)).get<double>() : double{value});
}

void Writer::Number(double value) {
    Token(Node(value).dump());
}

void Writer::Text(std::string_view value) {
    // Slow path through the library, which escapes what it must, keeps valid UTF-8 as it is and
    // replaces broken sequences instead of throwing.
    if (std::ranges::any_of(value, NeedsEscape))
        return Token(Node(value).dump(-1, ' ', false, Node::error_handler_t::replace));
    // Only the opening quote goes through Token, which settles the comma; the rest belongs to the
    // same token.
    Token("\"");
    _text.append(value).push_back('"');
}

void Writer::Open(char bracket) {
    Token({&bracket, 1});
    _needsComma = false;
}

// Bypasses Token, since no comma may precede a closing bracket. Setting the flag afterwards also
// covers an empty [] or {}, whose Open had cleared it.
void Writer::Close(char bracket) {
    _text += bracket;
    _needsComma = true;
}

void Writer::Token(std::string_view token) {
    if (_needsComma)
        _text += ',';
    _text += token;
    _needsComma = true;
}

}  // namespace Zuvo::Json
