/*
 * Creates the data folder and claims it with an exclusive lock on a file inside, held through an
 * open descriptor until destruction.
 */
#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/preferences.h"

namespace platform {

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    // Succeeds for an existing folder too. O_CLOEXEC keeps programs started by the game from
    // inheriting the descriptor, and with it the lock.
    if (g_mkdir_with_parents(_path.c_str(), S_IRWXU) == 0)
        _lock = open((_path / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // Covers both failures, as _lock is still -1 when the folder could not be made.
    if (_lock < 0) {
        throw StorageError(
            fmt::format("The data folder {} cannot be used: {}. Choose another with --data DIR.",
                        _path.string(), std::strerror(errno)));
    }
    // The system drops the lock with the process, so a killed game never blocks the next one.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws never reaches its destructor.
        close(_lock);
        throw StorageError(
            fmt::format("Dadova is already running on {}. To play a second copy, give it a folder of its own "
                        "with --data DIR.",
                        _path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

std::filesystem::path DataFolder::GetDefaultPath() {
    return std::filesystem::path(g_get_user_data_dir()) / "dadova";
}

}  // namespace platform
