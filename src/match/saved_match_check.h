#pragma once

#include <string>

#include "core/records/game_play_data.h"

namespace Zuvo::Dadova {

// Each gives what keeps the record from being resumed, or an empty text when it is sound.
std::string FindPassAndPlayFault(const GamePlayData& record);
// An online record also holds the seats' flags, and may lack the seats of players who left.
std::string FindOnlineMatchFault(const GamePlayData& record);

}  // namespace Zuvo::Dadova
