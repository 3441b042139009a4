/*
 * Keeps the values in memory and gathers changes beside them until Commit hands the batch to the
 * storage. Reads look only at the values, so each write must update them together with the pending
 * changes.
 */
#include "platform/preferences.h"

namespace platform {

Preferences::Preferences(PreferenceStorage& storage) : _storage(storage), _values(storage.Load()) {}

const PreferenceValue* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // std::get_if returns null for a null pointer as well as for another type, so both cases end
    // in the fallback.
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = std::get_if<float>(Find(key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    // Compares type and value: 1 stored as an int and then set as a float still counts as a
    // change.
    if (const PreferenceValue* old = Find(key); old && *old == value)
        return;
    _pending[std::string(key)] = value;
    _values[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end())
        return;
    // Recorded before the erase, which destroys the key that found->first refers to.
    _pending[found->first].reset();
    _values.erase(found);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : _values)
        _pending[key].reset();
    _values.clear();
}

void Preferences::Commit() {
    if (_pending.empty())
        return;
    _storage.Write(_pending);
    _pending.clear();
}

}  // namespace platform
