#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zuvo::Json {

enum class Form {
    // What is unset is written as null.
    General,
    // Every field is written, an unset one as its type's empty value.
    PlainRecord,
};

// Builds JSON text without blanks between its tokens.
class Writer {
public:
    explicit Writer(Form form) : _form(form) {}

    Form GetForm() const { return _form; }
    std::string TakeText() { return std::move(_text); }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);

    void Null() { Token("null"); }
    void Bool(bool value) { Token(value ? "true" : "false"); }
    void Integer(std::int64_t value) { Token(std::to_string(value)); }
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);

private:
    void Open(char bracket);
    void Close(char bracket);
    void Token(std::string_view token);

    Form _form;
    std::string _text;
    bool _needsComma = false;
};

}  // namespace Zuvo::Json
