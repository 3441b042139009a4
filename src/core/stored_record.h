#pragma once

// Records in the preference store. A text that does not parse never stops the game: it moves under a
// side key, where it can still be recovered, and its record reads as never stored.
#include "core/device.h"
#include "core/json/json.h"

namespace Zuvo {

std::string SideKeyOf(std::string_view key);
// Moves the value of `key` under its side key and logs why. Call it for a record that parses but makes no
// sense.
void SetAsideStoredRecord(std::string_view key, std::string_view problem);

// None when the key is missing, holds "" or "null", or was just set aside.
template <class T>
std::optional<T> LoadStoredRecord(std::string_view key) {
    try {
        return Utility::DeserializeObject<std::optional<T>>(Prefs().GetString(key));
    } catch (const Json::Error& error) {
        SetAsideStoredRecord(key, error.what());
        return std::nullopt;
    }
}

}  // namespace Zuvo
