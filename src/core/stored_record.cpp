/*
 * Moves an unreadable preference record to a side key, so "a" goes to "a.bad", where a later bad
 * value replaces it.
 */
#include "core/stored_record.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Zuvo {

std::string SideKeyOf(std::string_view key) {
    return std::string(key) + ".bad";
}

void SetAsideStoredRecord(std::string_view key, std::string_view problem) {
    const platform::PreferenceValue* value = Prefs().Find(key);
    if (!value)
        return;
    engine::Log::Warning(fmt::format("The stored record {} cannot be read ({}); it is kept under {}", key,
                                     problem, SideKeyOf(key)));
    // Stored before the original is deleted, so the value is not lost in between.
    Prefs().Set(SideKeyOf(key), *value);
    Prefs().DeleteKey(key);
}

}  // namespace Zuvo
