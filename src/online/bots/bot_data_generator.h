#pragma once

#include <array>

#include "core/behaviour.h"
#include "inventory/profile/player_data.h"

namespace Zuvo::Dadova {

struct BotsDataSO {
    std::vector<std::string> botNames;

    const std::string& GetName() const;
};

// Makes up the profiles of opponents, with statistics near the local player's.
class BotDataGenerator : public CustomBehaviour {
public:
    // How far below and above the player's own figure a bot's may lie.
    using Offset = std::array<float, 2>;

    BotsDataSO botsDataSO;
    Offset winStreakOffset{}, twoPlayerWinOffset{}, fourPlayerWinOffset{}, teamUpWinOffset{};
    Offset totalEarningOffset{}, currentGoldOffset{};

    void LoadTuning();
    PlayerProfile::PlayerData GetBotData() const;
    std::vector<PlayerProfile::PlayerStats> GetBotStats() const;

private:
    int DrawAmount(const PlayerProfile::PlayerStats& own) const;
};

}  // namespace Zuvo::Dadova
