#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/game_play_data.h"

namespace sim {

// The current device's match as its record would hold it at this frame; none while no match runs there.
std::optional<Zuvo::Dadova::GamePlayData> ReadMatch();
// What the resumed match has lost or gained, in words; empty when it is the match that was left. The move
// that was under way arrives on the resume, so its capture, the bonus that it earns and the seat that it
// finishes are not counted as differences. Who plays each seat is not compared: each device of a room sets
// that by itself.
std::vector<std::string> CompareResumed(const Zuvo::Dadova::GamePlayData& left,
                                        const Zuvo::Dadova::GamePlayData& resumed);

}  // namespace sim
