#pragma once

#include <map>
#include <string>

#include "rooms/clock.h"

namespace rooms {

using ConfigTexts = std::map<std::string, std::string>;

// Where the remote configuration comes from. In a folder, the file KEY.json holds the text of KEY.
struct ConfigSource {
    std::string defaultsFolder;
    // May be empty. Its texts replace the shipped and the computed ones.
    std::string operatorFolder;
};

// Reads the folders afresh, so that an edit shows at once. Keys come from the files, never the other way.
ConfigTexts ReadConfigTexts(const ConfigSource& source, Millis utcNow);

// The default texts that depend on the date.
ConfigTexts ComputeDefaultTexts(Millis utcNow);

}  // namespace rooms
