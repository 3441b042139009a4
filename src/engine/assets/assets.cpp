/*
 * Resolves asset names against the DADOVA_ASSETS folder, which is fixed when the program is built,
 * and tests, reads or lists what lies there.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::string GetAssetPath(std::string_view name) {
    return DADOVA_ASSETS "/" + std::string(name);
}

bool AssetExists(std::string_view name) {
    // With an error code, a failed look-up gives false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(GetAssetPath(name), ignored);
}

std::string ReadAsset(std::string_view name) {
    std::ifstream file(GetAssetPath(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("Missing asset: " + std::string(name));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(GetAssetPath(folder))) {
        if (entry.is_regular_file())
            names.push_back(entry.path().stem().string());
    }
    // The directory iterator promises no order, so sorting keeps the list the same everywhere.
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
