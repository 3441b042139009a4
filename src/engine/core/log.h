#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Info(std::string_view message);
// Something that ordinary play can meet: no network, no ad, a stale record.
void Warning(std::string_view message);
// A fault of ours. Tests and tools fail on one that they did not expect.
void Error(std::string_view message);
// Inside a catch block: logs the exception as an error, with the path of `source` where it has one.
void CurrentException(const Object* source);

}  // namespace Log

// Runs a callback so that an exception ends only that callback.
template <class F>
void RunContained(const Object* source, F&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException(source);
    }
}

// A type's name as it is written in code, with its namespaces.
std::string GetTypeName(const std::type_info& type);

}  // namespace engine
