#pragma once

#include <string>

namespace platform {

// The addresses and keys of one build of the game, from assets/data/settings.json.
struct Settings {
    // Where the server answers HEAD and GET, without a closing slash.
    std::string serverUrl;
    std::string storeUrl;
    std::string supportAddress;
    std::string privacyUrl;
    std::string analyticsApiKey;
    std::string adAppId;
    // Developer panels and keys; set by --dev, not by the file.
    bool isDeveloper = false;
};

// Throws an error that names the file and the entry at fault.
Settings LoadSettings(const std::string& file);

}  // namespace platform
