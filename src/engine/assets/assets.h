#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Names are paths below the assets folder, such as "data/board.json".
std::string GetAssetPath(std::string_view name);
bool AssetExists(std::string_view name);
// Throws an error that names a missing asset.
std::string ReadAsset(std::string_view name);
// The names of a folder's files, without their extensions, sorted.
std::vector<std::string> ListAssets(std::string_view folder);

}  // namespace engine
