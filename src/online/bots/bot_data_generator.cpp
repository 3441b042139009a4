/*
 * Makes up a bot's profile from random picks and from statistics drawn around the local player's.
 * LoadTuning supplies the names and offsets that GetBotData relies on. GetBotStats starts from the
 * player's own entries and lets DrawAmount replace each amount according to its kind, so a bot's
 * list has the same entries in the same order.
 */
#include "online/bots/bot_data_generator.h"

#include <cmath>

#include "core/lookup.h"
#include "core/tuning.h"
#include "engine/core/random.h"
#include "inventory/collection/item_handlers.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::Dadova {

using namespace PlayerProfile;

namespace {

constexpr int kTopBotLevel = 15;

struct Tuning {
    std::vector<std::string> botNames;
    // Offsets left at zero make a drawn figure equal the player's own, apart from float rounding.
    BotDataGenerator::Offset winStreakOffset{}, twoPlayerWinOffset{}, fourPlayerWinOffset{},
        teamUpWinOffset{};
    BotDataGenerator::Offset totalEarningOffset{}, currentGoldOffset{};

    // Checks the names alone; the offsets are not looked at.
    std::string FindFault() const { return FindIdFault(botNames); }
};
BOOST_DESCRIBE_STRUCT(Tuning, (),
                      (botNames, winStreakOffset, twoPlayerWinOffset, fourPlayerWinOffset, teamUpWinOffset,
                       totalEarningOffset, currentGoldOffset))

std::string PickOne(const std::vector<std::string>& ids) {
    return Random::Pick(ids);
}

int DrawNear(int value, const BotDataGenerator::Offset& offset) {
    // A float holds every whole number exactly only up to 16777216, so larger amounts may shift
    // slightly before the draw.
    const auto own = static_cast<float>(value);
    // Both offsets are added, so the first has to be negative to reach below the player's figure:
    // 100 with -20 and 30 draws between 80 and 130.
    const long drawn = std::lrint(Random::Float(own + offset[0], own + offset[1]));
    // Capped before the cast, because the largest int, 2147483647, becomes 2147483648 as a float.
    return static_cast<int>(std::min<long>(drawn, std::numeric_limits<int>::max()));
}

}  // namespace

const std::string& BotsDataSO::GetName() const {
    return Random::Pick(botNames);
}

void BotDataGenerator::LoadTuning() {
    // The qualified name reaches the free template; unqualified, it would find this member
    // function, which takes no template argument.
    const auto tuning = Zuvo::LoadTuning<Tuning>("bot_profiles.json");
    botsDataSO.botNames = tuning.botNames;
    winStreakOffset = tuning.winStreakOffset;
    twoPlayerWinOffset = tuning.twoPlayerWinOffset;
    fourPlayerWinOffset = tuning.fourPlayerWinOffset;
    teamUpWinOffset = tuning.teamUpWinOffset;
    totalEarningOffset = tuning.totalEarningOffset;
    currentGoldOffset = tuning.currentGoldOffset;
}

PlayerData BotDataGenerator::GetBotData() const {
    const auto& profiles = InHome<PlayerProfileManager>();
    PlayerData bot;
    bot.playerName = botsDataSO.GetName();
    bot.avatarId = PickOne(profiles.profileDataSO.GetAvatarsDataSO().GetAllAvatarIds());
    bot.frameId = PickOne(profiles.profileDataSO.GetFrameDataSO().GetAllFrameIds());
    bot.playerStats = GetBotStats();
    bot.activeDiceId = PickOne(InHome<CollectionSystem::DiceHandler>().GetDiceSO().GetDiceDataIds());
    bot.activeTokenId = PickOne(InHome<CollectionSystem::TokenHandler>().GetTokenSO().GetTokenDataIds());
    bot.currentSelectedCountry = PickOne(profiles.countrySO.GetAllContryNames());
    return bot;
}

std::vector<PlayerStats> BotDataGenerator::GetBotStats() const {
    // Works on a copy, so the player's own statistics stay as they are.
    std::vector<PlayerStats> stats = InHome<PlayerProfileManager>().playerData.playerStats;
    for (PlayerStats& entry : stats)
        entry.StatsAmount = DrawAmount(entry);
    return stats;
}

int BotDataGenerator::DrawAmount(const PlayerStats& own) const {
    const int value = own.StatsAmount;
    switch (own.playerStatsType) {
        case PlayerStatsTypes::TotalEarnings:
            return DrawNear(value, totalEarningOffset);
        case PlayerStatsTypes::TwoPlayerWins:
            // Win counts stop at 0, since the offset can outweigh a small figure: 1 win with an
            // offset of -5 may draw -4, which becomes 0.
            return std::max(0, DrawNear(value, twoPlayerWinOffset));
        case PlayerStatsTypes::FourPlayerWins:
            return std::max(0, DrawNear(value, fourPlayerWinOffset));
        case PlayerStatsTypes::TeamWins:
            return std::max(0, DrawNear(value, teamUpWinOffset));
        case PlayerStatsTypes::WinStreak:
            return DrawNear(value, winStreakOffset);
        case PlayerStatsTypes::Level:
            // The level is drawn without regard to the player's own.
            return Random::Int(1, kTopBotLevel + 1);
        case PlayerStatsTypes::currentGold:
            return DrawNear(value, currentGoldOffset);
        default:
            // Kinds not handled above keep the player's figure unchanged.
            return value;
    }
}

}  // namespace Zuvo::Dadova
