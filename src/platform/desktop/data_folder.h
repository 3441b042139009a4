#pragma once

#include <filesystem>

namespace platform {

// The folder that holds one player's data, claimed for as long as this object lives.
class DataFolder {
public:
    // Throws StorageError when the folder cannot be made or another copy of the game holds it.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    // "dadova" in the user's data folder.
    static std::filesystem::path GetDefaultPath();

    const std::filesystem::path& GetPath() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace platform
