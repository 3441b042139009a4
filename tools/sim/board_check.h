#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace sim {

// Follows the pawns of a trace from line to line as a checker outside the simulator would: a move takes its
// pawn on by its amount, or out of its base for 0; a seat whose pawns are all home moves its team-mate's; a
// capture is the one way back to a base. A move spends a die of its seat's last roll, a 5 or two dice that
// make 5 to leave the base, or a bonus of 10 or 20. Returns each line that the board does not allow.
std::vector<std::string> FollowBoard(const std::vector<nlohmann::json>& lines);

}  // namespace sim
