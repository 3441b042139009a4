#pragma once

#include <filesystem>
#include <memory>

#include "platform/preferences.h"

struct sqlite3;

namespace platform {

// Preferences in one SQLite file that only its owner can read.
class SqliteStorage : public PreferenceStorage {
public:
    // A corrupt file is moved aside, and a new one begun. Throws StorageError when that is not the trouble.
    explicit SqliteStorage(std::filesystem::path file);
    ~SqliteStorage() override;

    PreferenceValues Load() override;
    void Write(const PreferenceChanges& changes) override;

    // Where a corrupt file was moved to; empty when the file was sound.
    const std::filesystem::path& GetSetAsideFile() const { return _setAsideFile; }

private:
    void Open();
    void SetAside();

    struct Statements;

    std::filesystem::path _file;
    std::filesystem::path _setAsideFile;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    // Made at the first write, and finalised before the database closes.
    std::unique_ptr<Statements> _statements;
};

}  // namespace platform
