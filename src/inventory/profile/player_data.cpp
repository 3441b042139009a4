/*
 * Looks figures up in the record's two lists, entry by entry, with 0 for one that is not there.
 * Leaderboard figures are matched by the name of their enum member, so a statistic name can be
 * passed as it is.
 */
#include "inventory/profile/player_data.h"

#include "core/enum_name.h"
#include "core/lookup.h"
#include "engine/core/log.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::PlayerProfile {

int PlayerData::GetPlayerStatsValue(PlayerStatsTypes kind) const {
    for (const PlayerStats& entry : playerStats) {
        if (entry.playerStatsType == kind)
            return entry.StatsAmount;
    }
    return 0;
}

int PlayerData::GetLeaderBoardStatsById(std::string_view statisticName) const {
    for (const LeaderBoardPlayerStats& entry : leaderBoardPlayerStats) {
        if (NameOf(entry.leaderBoardStats) == statisticName)
            return entry.statsAmount;
    }
    Log::Info("No State Found " + std::string(statisticName));
    return 0;
}

// Writes the first entry with the name, the same one that GetLeaderBoardStatsById reads.
void PlayerData::SetLeaderBoardStats(std::string_view statisticName, int value) {
    for (LeaderBoardPlayerStats& entry : leaderBoardPlayerStats) {
        if (NameOf(entry.leaderBoardStats) == statisticName) {
            entry.statsAmount = value;
            return;
        }
    }
}

Sprite PlayerData::GetAvatarSprite(IdText avatar) {
    return InHome<PlayerProfileManager>().GetAvatarImage(avatar);
}

}  // namespace Zuvo::PlayerProfile
