/*
 * Runs the preference store against real SQLite files and checks what survives a killed process, a
 * refused write, a damaged file and a path that cannot be opened. Preferences collects changes in
 * memory and hands them to SqliteStorage on Commit, so the tests compare what Load returns with
 * what was committed. DataFolder is tested beside it as the claim that one running copy holds on a
 * folder.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>

#include "platform/desktop/data_folder.h"
#include "platform/desktop/sqlite_storage.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder / "store.sqlite";
};

TEST_F(StoreTest, AKillKeepsEveryCommittedValueAndNothingElse) {
    // The length is given because a plain literal would end at the zero byte; ñ takes two bytes,
    // which makes nine.
    const std::string text("it's \0 ñ", 9);
    const auto playAndDie = [&] {
        SqliteStorage storage(file);
        Preferences store(storage);
        store.SetInt("gone", 1);
        store.Commit();
        store.SetInt("count", -7);
        store.SetFloat("whole", 2);
        store.SetString("digits", "12");
        store.SetString("text", text);
        store.DeleteKey("gone");
        store.Commit();
        // Set after the last Commit, so the file must still say -7.
        store.SetInt("count", 8);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(SqliteStorage(file).Load(),
              (PreferenceValues{{"count", -7}, {"whole", 2.0f}, {"digits", "12"}, {"text", text}}));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoreTest, AFailedWriteStoresNothingSaysSoAndIsMadeGoodByTheNext) {
    SqliteStorage storage(file);
    Preferences store(storage);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    const auto run = [&](const char* sql) {
        ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), 0);
    };
    // Only the row for "paid" fails, so an empty Load afterwards shows that "bought" was rolled
    // back with it.
    run("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN new.key = 'paid' "
        "BEGIN SELECT raise(ABORT, 'disk full'); END");

    store.SetInt("bought", 1);
    store.SetInt("paid", 1);
    EXPECT_THAT([&] { store.Commit(); },
                ThrowsMessage<StorageError>(HasSubstr(file.string() + ": disk full")));
    EXPECT_THAT(storage.Load(), testing::IsEmpty());

    run("DROP TRIGGER refuse");
    sqlite3_close(other);
    // Nothing is set again: the failed Commit must have kept both changes pending.
    store.Commit();
    EXPECT_EQ(storage.Load(), (PreferenceValues{{"bought", 1}, {"paid", 1}}));
}

TEST_F(StoreTest, ACorruptFileIsMovedAsideAndKept) {
    // Once in the header, once in the table behind a sound header.
    std::vector<fs::path> kept;
    for (const int offset : {0, 4096}) {
        SqliteStorage(file).Write({{"coins", 5}});
        std::fstream(file, std::ios::in | std::ios::out).seekp(offset) << std::string(200, 'x');

        SqliteStorage storage(file);
        EXPECT_THAT(storage.Load(), testing::IsEmpty());
        kept.push_back(storage.GetSetAsideFile());
    }
    // The second damaged file must not replace the first one set aside.
    EXPECT_NE(kept[0], kept[1]);
    for (const fs::path& path : kept)
        EXPECT_GT(fs::file_size(path), 4096u);
}

TEST_F(StoreTest, AStoreThatCannotBeOpenedIsNamed) {
    // A directory in the file's place makes the open fail.
    fs::create_directory(file);
    EXPECT_THAT([&] { SqliteStorage{file}; }, ThrowsMessage<StorageError>(HasSubstr(file.string())));
    EXPECT_THAT([] { DataFolder{"/dev/null/data"}; },
                ThrowsMessage<StorageError>(HasSubstr("/dev/null/data")));
}

TEST_F(StoreTest, OneFolderServesOneCopyOfTheGameAtATime) {
    {
        // Holds the folder until the inner scope ends; the last line then claims it again.
        const DataFolder first(folder / "data");
        EXPECT_THAT([&] { DataFolder{folder / "data"}; }, ThrowsMessage<StorageError>(HasSubstr("--data")));
    }
    EXPECT_NO_THROW(DataFolder{folder / "data"});
}

}  // namespace
}  // namespace platform
