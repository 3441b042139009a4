/*
 * Gives a test a uniquely named folder under the system's temporary directory, with one owner that
 * deletes it and its contents.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A new empty folder, removed with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "dadova-XXXXXX";
        // Writes the unique name over the X's, so the pattern must be a writable string.
        _path = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& GetPath() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};
