#pragma once

#include <string>

#include "core/audio/sound_types.h"
#include "engine/text/localization.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

void PlaySound(SFXType type);
// Shows the term with up to three values, in a scene that has a toast.
void ShowToast(const std::string& term, Caption value1 = {}, Caption value2 = {}, Caption value3 = {});

inline Caption ColorName(const ComponentId& colorId) {
    return Term(colorId.stringId);
}

}  // namespace Zuvo::Dadova
