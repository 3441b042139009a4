#pragma once

#include <map>
#include <string>

#include "clip.h"

namespace sounds {

// Finished clips by file name, without the extension.
using Catalogue = std::map<std::string, Clip>;

Catalogue MakeEffects();
Catalogue MakeMusic();

}  // namespace sounds
