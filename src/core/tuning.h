#pragma once

#include "core/json/json.h"

namespace Zuvo {

std::string ReadTuningText(const std::string& file);

// Reads a file of assets/data, named as in "levels.json". An unknown entry, a value of the wrong kind or a
// record whose FindFault objects throws Json::Error, which names the file and the entry.
template <class T>
T LoadTuning(const std::string& file) {
    try {
        return Json::FromText<T>(ReadTuningText(file), Json::Reading::Strict);
    } catch (const Json::Error& error) {
        throw Json::Error("data/" + file + ": " + error.what());
    }
}

}  // namespace Zuvo
