/*
 * Puts every message on one route, which ends in the current app's own log callback when it has
 * one and in spdlog otherwise. An exception joins that route as an error, with the place it came
 * from put in front of its text.
 */
#include "engine/core/log.h"

#include <spdlog/spdlog.h>

#include <boost/core/demangle.hpp>

#include "engine/core/node.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

void Write(LogLevel level, std::string_view message) {
    if (Runtime::HasCurrent() && Runtime::Current().GetOptions().log)
        return Runtime::Current().GetOptions().log(level, message);
    // Indexed by LogLevel, so the entries must keep the enum's order: Info goes out as debug,
    // Warning as warn, Error as err.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn,
                                                     spdlog::level::err};
    spdlog::log(kLevels[static_cast<int>(level)], message);
}

std::string Describe(const Object* source) {
    if (const auto* component = dynamic_cast<const Component*>(source))
        return component->GetNode().GetPath() + " (" + GetTypeName(typeid(*component)) + "): ";
    if (const auto* node = dynamic_cast<const Node*>(source))
        return node->GetPath() + ": ";
    return "";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::CurrentException(const Object* source) {
    try {
        // Rethrows the exception being handled to learn its type; with none being handled this
        // would end the program.
        throw;
    } catch (const std::exception& error) {
        Error(Describe(source) + error.what());
    } catch (...) {
        Error(Describe(source) + "unknown exception");
    }
}

std::string GetTypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

}  // namespace engine
