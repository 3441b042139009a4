/*
 * Writes any value that fmt can format to the info log, behind a tag.
 */
#pragma once

#include <fmt/core.h>

#include "engine/core/log.h"

namespace MorvaneFramework::FrameworkLogger {

template <class T>
void Log(const T& value) {
    engine::Log::Info(fmt::format("<FWork> {0}", value));
}

}  // namespace MorvaneFramework::FrameworkLogger
