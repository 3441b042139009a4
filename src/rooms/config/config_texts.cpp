/*
 * Layers the configuration: computed texts first, then defaultsFolder, then operatorFolder, each
 * replacing texts of the same key.
 */
#include "rooms/config/config_texts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rooms {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 256 * 1024;

// A file that vanishes or cannot be read while an operator edits it is simply left out.
void ReadFolder(const std::string& folder, ConfigTexts& texts) {
    std::error_code error;
    for (fs::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
        const fs::path& path = file->path();
        // A failed file_size returns the largest uintmax_t, so the file is skipped as too big. Its
        // separate error code lets the loop go on.
        std::error_code fileError;
        if (path.extension() != ".json" || path.filename().string().starts_with('.') ||
            file->file_size(fileError) > kLargestFile)
            continue;
        std::ostringstream text;
        // Inserting no characters sets failbit, so an empty or unopened file leaves the earlier
        // layer's text in place.
        if (text << std::ifstream(path).rdbuf())
            texts[path.stem().string()] = text.str();
    }
}

}  // namespace

ConfigTexts ReadConfigTexts(const ConfigSource& source, Millis utcNow) {
    ConfigTexts texts = ComputeDefaultTexts(utcNow);
    ReadFolder(source.defaultsFolder, texts);
    ReadFolder(source.operatorFolder, texts);
    return texts;
}

}  // namespace rooms
