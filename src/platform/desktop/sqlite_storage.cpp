/*
 * Keeps the preferences as rows of one SQLite table. The constructor opens and checks the
 * database, and if it is corrupt, renames its files and begins a new one. Load reads the whole
 * table, and Write applies a batch of changes in one transaction, so that a batch is kept whole or
 * not at all. Inside, SQLite's errors travel as DatabaseError; the constructor, Load and Write
 * turn them into a StorageError that names the file.
 */
#include "platform/desktop/sqlite_storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Carries SQLite's result code, by which the constructor tells a damaged file, which it replaces,
// from other trouble such as a lock, which it passes on.
struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const char* message) : std::runtime_error(message), code(code) {}
    bool IsCorruption() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
    int code;
};

void Check(sqlite3* database, int code) {
    // These three codes mean success: finished, a row is ready, and no more rows.
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw DatabaseError(code, sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// Owns one prepared statement, which must be finalised before its database closes.
class Statement {
public:
    Statement(sqlite3* database, const char* sql, unsigned flags = 0) : _database(database) {
        // On an error SQLite leaves the statement null, so nothing leaks although the destructor
        // does not run after a throw here.
        Check(database, sqlite3_prepare_v3(database, sql, -1, flags, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    void Bind(int index, int value) { Check(_database, sqlite3_bind_int(_statement, index, value)); }
    void Bind(int index, float value) { Check(_database, sqlite3_bind_double(_statement, index, value)); }
    void Bind(int index, const std::string& text) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must live until
        // the statement has run and its bindings are cleared.
        Check(_database, sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()),
                                           SQLITE_STATIC));
    }

    // True while there is a row to read.
    bool Step() {
        const int code = sqlite3_step(_statement);
        Check(_database, code);
        return code == SQLITE_ROW;
    }

    // Steps through to the end, then readies the statement to run again.
    void Run() {
        const int code = sqlite3_step(_statement);
        // Reset and cleared before the check, so that the statement can be used again even after a
        // failure and keeps no pointer to the caller's text.
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
        Check(_database, code);
    }

    std::string GetText(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        // The byte count keeps text with a zero byte in it whole. An SQL NULL becomes an empty
        // string.
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    PreferenceValue GetValue(int column) const {
        // The value column has no declared type, so SQLite keeps each value as it was bound: the
        // int 5 comes back as an int, the float 0.5 as a float.
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int(_statement, column);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(_statement, column));
            default:
                return GetText(column);
        }
    }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

StorageError Failure(const char* verb, const fs::path& file, const char* reason) {
    return StorageError(fmt::format("Your progress cannot be {} {}: {}.", verb, file.string(), reason));
}

}  // namespace

// Prepared once: a save comes every few frames, and compiling its SQL anew cost more than running it.
struct SqliteStorage::Statements {
    explicit Statements(sqlite3* database)
        : begin(database, "BEGIN IMMEDIATE", SQLITE_PREPARE_PERSISTENT),
          commit(database, "COMMIT", SQLITE_PREPARE_PERSISTENT),
          replace(database, "REPLACE INTO preferences VALUES (?, ?)", SQLITE_PREPARE_PERSISTENT),
          remove(database, "DELETE FROM preferences WHERE key = ?", SQLITE_PREPARE_PERSISTENT) {}

    Statement begin, commit, replace, remove;
};

// The outer try also covers SetAside and the second Open, so a failure there reaches the caller as
// a StorageError too. The second attempt is the last.
SqliteStorage::SqliteStorage(fs::path file) : _file(std::move(file)), _database(nullptr, sqlite3_close) {
    try {
        try {
            Open();
        } catch (const DatabaseError& error) {
            if (!error.IsCorruption())
                throw;
            SetAside();
            Open();
        }
    } catch (const std::runtime_error& error) {
        throw Failure("kept in", _file, error.what());
    }
}

SqliteStorage::~SqliteStorage() = default;

void SqliteStorage::Open() {
    // Made here for its permissions, which SQLite then copies to its journal.
    const int descriptor = open(_file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw std::runtime_error(std::strerror(errno));
    // The mode passed to open counts only for a file it creates; this also narrows one that was
    // already there.
    fchmod(descriptor, S_IRUSR | S_IWUSR);
    close(descriptor);

    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(_file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, because SQLite can return a handle even when opening fails, and it
    // must still be closed.
    _database.reset(database);
    Check(database, code);
    // A sound database answers with the row "ok". Any other answer is thrown as corruption, so
    // that the constructor sets the file aside.
    if (Statement check(database, "PRAGMA quick_check"); !check.Step() || check.GetText(0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT, "the file is damaged");
    // With a write-ahead log a commit survives a kill without making the frame wait for the disk.
    Execute(database,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void SqliteStorage::SetAside() {
    // The log may hold the newest progress, and closing would otherwise delete it.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Closed before its files are renamed. No prepared statement can hold it open, as those are
    // made only in Write.
    _database.reset();
    int number = 1;
    do {
        // Takes the first free number, so that earlier damaged files are kept: if ".corrupt-1"
        // exists, this one becomes ".corrupt-2".
        _setAsideFile = fmt::format("{}.corrupt-{}", _file.string(), number++);
    } while (fs::exists(_setAsideFile));
    // SQLite finds a log by the database's name with "-wal" after it, so the files must move under
    // one new name to still belong together.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(_file.string() + suffix))
            fs::rename(_file.string() + suffix, _setAsideFile.string() + suffix);
    }
}

PreferenceValues SqliteStorage::Load() {
    try {
        PreferenceValues values;
        for (Statement rows(_database.get(), "SELECT key, value FROM preferences"); rows.Step();)
            values[rows.GetText(0)] = rows.GetValue(1);
        return values;
    } catch (const DatabaseError& error) {
        throw Failure("read from", _file, error.what());
    }
}

void SqliteStorage::Write(const PreferenceChanges& changes) {
    sqlite3* database = _database.get();
    try {
        if (!_statements)
            _statements = std::make_unique<Statements>(database);
        // BEGIN IMMEDIATE takes the write lock at once, so a lock held elsewhere shows up before
        // anything is changed.
        _statements->begin.Run();
        for (const auto& [key, value] : changes) {
            // A change without a value deletes its key.
            Statement& change = value ? _statements->replace : _statements->remove;
            change.Bind(1, key);
            if (value)
                std::visit([&](const auto& held) { change.Bind(2, held); }, *value);
            change.Run();
        }
        _statements->commit.Run();
    } catch (const DatabaseError& error) {
        // The result is ignored: if BEGIN itself failed, there is nothing to roll back. The error
        // holds its own copy of the message, so this call cannot alter what is reported.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw Failure("saved to", _file, error.what());
    }
}

}  // namespace platform
