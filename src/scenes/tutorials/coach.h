#pragma once

#include "core/behaviour.h"
#include "engine/text/localization.h"

// What both kinds of tutorial show.
namespace Zuvo::Dadova {

// A cream card in which the coach says one sentence. It is a row, with room for a button after the text.
Node& AddCoachCard(Node& parent, Caption sentence, Vec2 size = {1020, 236});
// A bobbing hand that points up at this point of the parent.
Node& AddPointingHand(Node& parent, Vec2 anchor);

}  // namespace Zuvo::Dadova
