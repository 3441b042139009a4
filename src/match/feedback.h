#pragma once

#include <string>

#include "core/audio/sound_types.h"
#include "engine/text/localization.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

void PlaySound(SFXType type);
// Shows the term with up to three values, in a scene that has a toast.
void ShowToast(const std::string& term, Caption value1 = {}, Caption value2 = {}, Caption value3 = {});

// Shows what one seat did, and to which other seat if any, naming their players: the term's value 1 is the
// doer's name, 2 the amount, 3 the other's name. Where the doer is the player at this device the term
// " you" is shown, and where the other is, the term " yours", so that each can be worded in its language.
void ShowSeatToast(const std::string& term, const ComponentId& doer, Caption amount = {},
                   const ComponentId* other = nullptr);

}  // namespace Zuvo::Dadova
