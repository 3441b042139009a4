/*
 * Fetches the text that LoadTuning parses, from the assets' data folder.
 */
#include "core/tuning.h"

#include "engine/assets/assets.h"

namespace Zuvo {

std::string ReadTuningText(const std::string& file) {
    return engine::ReadAsset("data/" + file);
}

}  // namespace Zuvo
