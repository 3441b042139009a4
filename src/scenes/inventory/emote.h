#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"

namespace Zuvo::Dadova {

// An emote's picture over the whole of its parent, with a clip for each way in which emotes move.
Template<Animator> EmoteTemplate(Sprite picture);

}  // namespace Zuvo::Dadova
