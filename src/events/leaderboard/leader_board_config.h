#pragma once

#include "events/leaderboard/leader_board_records.h"
#include "services/config/base_config.h"

namespace Zuvo::NewLeaderboard {

// The events' record as remote configuration delivers it, in the "Loading" library.
class LeaderBoardConfig : public RecordConfig<LeaderBoardEventConfig> {};

}  // namespace Zuvo::NewLeaderboard
