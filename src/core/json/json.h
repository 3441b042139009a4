/*
 * Turns typed values into JSON text and back, picking a branch for each type at compile time.
 * Reading runs from FromText through a Document to Read, which recurses by way of ReadList,
 * ReadFields and ReadEnum; writing runs from ToText through one Writer to Write and WriteFields.
 * The order of the branches matters, because a type can pass several of the tests. Faults leave as
 * Error, and a target that was being filled keeps the parts already read.
 */
#pragma once

// JSON text of any value made of numbers, texts, enums, dates, optionals, lists, maps with text keys and
// records (core/json/record.h). Another type joins in through ReadJson and WriteJson overloads of its own.
#include <array>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <limits>

#include "core/json/reader.h"
#include "core/json/record.h"
#include "core/json/writer.h"

namespace Zuvo {
class DateTime;
class TimeSpan;
}  // namespace Zuvo

namespace Zuvo::Json {

void ReadJson(const Value& from, DateTime& time);
void WriteJson(Writer& to, const DateTime& time);
void ReadJson(const Value& from, TimeSpan& span);
void WriteJson(Writer& to, const TimeSpan& span);

template <class T>
void Read(const Value& from, T& out);
template <class T>
void Write(Writer& to, const T& value);

namespace detail {

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

// A std::string passes this test too, which is why Read and Write test for text before they test
// for a list.
template <class T>
concept List = requires(const T& list) {
    list.begin();
    list[0];
};

template <class T>
using Fields =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

// A described enum takes a name or a number: for PlayMode both "Team" and 4 give Team. Without a
// description, a text falls through to the integer read and fails there. Numbers are bounded by
// the underlying type, not by the enumerators.
template <class T>
void ReadEnum(const Value& from, T& out) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        if (from.IsText()) {
            bool known = false;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto member) {
                if (from.GetText() == member.name) {
                    out = member.value;
                    known = true;
                }
            });
            return known ? void() : from.Fail("unknown name '" + from.GetText() + "'");
        }
    }
    std::underlying_type_t<T> number{};
    Read(from, number);
    out = static_cast<T>(number);
}

// A growable list takes its size from the text, while a fixed one such as std::array must match
// exactly: three entries for an array of four fail.
template <class T>
void ReadList(const Value& from, T& out) {
    const std::vector<Value> elements = from.GetElements();
    if constexpr (requires { out.resize(0); })
        out.resize(elements.size());
    else if (elements.size() != out.size())
        from.Fail("expected " + std::to_string(out.size()) + " entries");
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The local gives Read a real T& even for std::vector<bool>, whose elements are proxies.
        // It also starts empty, so a lenient [null,2] read over {5,6} gives {0,2}, not {5,2}.
        typename T::value_type element{};
        Read(elements[i], element);
        out[i] = std::move(element);
    }
}

}  // namespace detail

// Reads the described fields of a record; a field that the text lacks keeps its value.
template <class T>
void ReadFields(const Value& from, T& out) {
    for (const auto& member : from.GetMembers()) {
        bool known = false;
        boost::mp11::mp_for_each<detail::Fields<T>>([&](auto field) {
            if (member.first == field.name) {
                Read(member.second, out.*field.pointer);
                known = true;
            }
        });
        if (!known && from.IsStrict())
            member.second.Fail("unknown entry");
    }
    // A record can refuse values of the right shape: its FindFault names what is wrong, if anything.
    if constexpr (requires { out.FindFault(); }) {
        // Runs after the fields are filled, so it can weigh them against each other; a refused
        // record has already been overwritten by then.
        if (const std::string fault = out.FindFault(); !fault.empty())
            from.Fail(fault);
    }
}

// Writes the described fields of a record. One that declares kEmptyMeansUnset has its empty texts and
// lists written as null in the general form.
template <class T>
void WriteFields(Writer& to, const T& record) {
    to.BeginObject();
    boost::mp11::mp_for_each<detail::Fields<T>>([&](auto field) {
        const auto& value = record.*field.pointer;
        to.Key(field.name);
        // The requires test asks only whether the expressions compile. A number has no empty() and
        // goes straight to Write, and the constant counts by being declared, whatever its value.
        if constexpr (requires { T::kEmptyMeansUnset&& value.empty(); }) {
            // The key is already out, so null must follow it to complete the pair. The plain form
            // falls through and writes "" or [] instead.
            if (to.GetForm() == Form::General && value.empty())
                return to.Null();
        }
        Write(to, value);
    });
    to.EndObject();
}

template <class T>
void Read(const Value& from, T& out) {
    if constexpr (detail::kIsOptional<T>) {
        // Optionals come first because null is a value for them. Otherwise emplace starts from a
        // fresh value, so nothing of the previous one shows through where the text lacks a field.
        from.IsNull() ? out.reset() : Read(from, out.emplace());
    } else if (from.IsNull() && !from.IsStrict()) {
        // The target keeps what it held, which for a record field is usually its default. In
        // strict reading null goes on to the typed branches, whose getters refuse it.
        return;
    } else if constexpr (requires { ReadJson(from, out); }) {
        ReadJson(from, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Must precede the integral branch, since bool counts as an integral type.
        out = from.GetBool();
    } else if constexpr (std::is_integral_v<T>) {
        // GetInteger takes its bounds as std::int64_t, which cannot hold the maximum of an
        // unsigned 64-bit type. Narrower ones fit: for std::uint8_t the bounds are 0 and 255, so
        // 256 is refused before the cast.
        static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));
        out = static_cast<T>(from.GetInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(from.GetNumber());
    } else if constexpr (std::is_enum_v<T>) {
        detail::ReadEnum(from, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = from.GetText();
    } else if constexpr (detail::Map<T>) {
        // Emptied first so that old keys do not survive. A lenient null member still creates its
        // key, with an empty value.
        out = T();
        for (const auto& [key, member] : from.GetMembers())
            Read(member, out[std::string(key)]);
    } else if constexpr (detail::List<T>) {
        detail::ReadList(from, out);
    } else {
        ReadFields(from, out);
    }
}

template <class T>
void Write(Writer& to, const T& value) {
    if constexpr (detail::kIsOptional<T>) {
        // For an unset std::optional<int> the plain form writes 0 and the general form null.
        if (value)
            Write(to, *value);
        else if (to.GetForm() == Form::PlainRecord)
            Write(to, typename T::value_type{});
        else
            to.Null();
    } else if constexpr (std::is_same_v<T, bool>) {
        to.Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        to.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        to.Number(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        to.Text(value);
    } else if constexpr (detail::Map<T>) {
        to.BeginObject();
        for (const auto& [key, member] : value) {
            to.Key(key);
            Write(to, member);
        }
        to.EndObject();
    } else if constexpr (detail::List<T>) {
        to.BeginArray();
        // Naming the element type turns whatever std::vector<bool> yields into a plain bool, so
        // Write takes its bool branch.
        for (const typename T::value_type& element : value)
            Write(to, element);
        to.EndArray();
    } else if constexpr (requires { WriteJson(to, value); }) {
        // Tried late here but early in Read: a type that converts to std::string_view is written
        // as plain text even if it has a WriteJson.
        WriteJson(to, value);
    } else {
        WriteFields(to, value);
    }
}

template <class T>
std::string ToText(const T& value, Form form) {
    Writer writer(form);
    Write(writer, value);
    return writer.TakeText();
}

template <class T>
T FromText(std::string_view text, Reading reading) {
    const Document document(text);
    // The Values made from here on point into the document, so it has to live until Read returns.
    const Value root = document.GetRoot(reading);
    // Without this check a lenient null, or the empty text, would pass as a default T.
    if (!detail::kIsOptional<T> && root.IsNull())
        root.Fail("the text holds no value");
    T value{};
    Read(root, value);
    return value;
}

}  // namespace Zuvo::Json

namespace Zuvo::Utility {

template <class T>
std::string SerializeObject(const T& value) {
    return Json::ToText(value, Json::Form::General);
}

// The form of the saved pass-and-play match, the profile and the selections: no field is ever null.
template <class T>
std::string SerializePlainRecord(const T& value) {
    return Json::ToText(value, Json::Form::PlainRecord);
}

// Reads either form, and throws Json::Error. Ask for std::optional<T> where "" and "null" mean none.
template <class T>
T DeserializeObject(std::string_view text) {
    return Json::FromText<T>(text, Json::Reading::Lenient);
}

}  // namespace Zuvo::Utility
