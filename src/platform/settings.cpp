/*
 * Reads the settings file in one go and returns only when every entry it asks for is a text, so a
 * caller gets a full set or an exception.
 */
#include "platform/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

Settings LoadSettings(const std::string& file) {
    std::ifstream stream(file);
    // With exceptions off, a file that cannot be opened or parsed gives a discarded value, which
    // is not an object and fails the check below.
    const auto json = nlohmann::json::parse(stream, nullptr, false);
    if (!json.is_object())
        throw std::runtime_error(file + ": missing, or not a JSON object");

    const auto text = [&](const char* entry) {
        if (!json.contains(entry) || !json[entry].is_string())
            throw std::runtime_error(file + ": \"" + entry + "\" must be a text");
        return json[entry].get<std::string>();
    };
    return {.serverUrl = text("serverUrl"),
            .storeUrl = text("storeUrl"),
            .supportAddress = text("supportAddress"),
            .privacyUrl = text("privacyUrl"),
            .analyticsApiKey = text("analyticsApiKey"),
            .adAppId = text("adAppId")};
}

}  // namespace platform
