#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
// A key without a value was deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

// The store cannot be opened or written; the message is meant for the player.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where preferences are kept between runs.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;
    virtual PreferenceValues Load() = 0;
    // Stores all of the changes or, throwing StorageError, none.
    virtual void Write(const PreferenceChanges& changes) = 0;
};

// The key-value store. A write is readable at once; the app commits each frame's writes together.
// A key that is absent, or holds another type, reads as the fallback.
class Preferences {
public:
    explicit Preferences(PreferenceStorage& storage);

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    const PreferenceValue* Find(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void Set(std::string_view key, PreferenceValue value);
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // When the storage throws, the writes stay pending and go out with the next commit.
    void Commit();

private:
    PreferenceStorage& _storage;
    PreferenceValues _values;
    PreferenceChanges _pending;
};

}  // namespace platform
