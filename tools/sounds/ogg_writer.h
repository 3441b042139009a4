#pragma once

#include <string>

#include "clip.h"

namespace sounds {

// Writes the clip as Ogg Vorbis; throws when it cannot.
void WriteOgg(const std::string& path, const Clip& clip);

}  // namespace sounds
