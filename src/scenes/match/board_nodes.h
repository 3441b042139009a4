#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

// The board with its cells, routes, bases and homes.
void AddBoard(Node& table);
// What plays over the pawns: movement and capture effects, the blockade tip and the move buttons.
void AddBoardEffects(Node& table);

}  // namespace Zuvo::Dadova
