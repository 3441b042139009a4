/*
 * Holds a player's profile as plain data: names, ids of the chosen items and two lists of figures
 * keyed by enum. The Boost descriptions make the members known by name, so that generic code can
 * walk them.
 */
#pragma once

#include <optional>

#include "inventory/collection/selections.h"

namespace Zuvo::PlayerProfile {

// The explicit numbers keep a kind's value fixed when members are added or moved.
enum class PlayerStatsTypes {
    None = -1,
    GamesWon = 0,
    TotalGamesPlayed = 1,
    TotalEarnings = 2,
    TwoPlayerWins = 3,
    FourPlayerWins = 4,
    TeamWins = 5,
    WinStreak = 6,
    Level = 7,
    currentGold = 8
};
// A kind added to the enum has to be added here too, or the description does not know it.
BOOST_DESCRIBE_ENUM(PlayerStatsTypes, None, GamesWon, TotalGamesPlayed, TotalEarnings, TwoPlayerWins,
                    FourPlayerWins, TeamWins, WinStreak, Level, currentGold)

// The member names are also the statistic names of the leaderboard events.
enum class LeaderBoardStatsTypes { None = -1, Win = 0, Goal = 1, Kill = 2, Gold = 3 };
BOOST_DESCRIBE_ENUM(LeaderBoardStatsTypes, None, Win, Goal, Kill, Gold)

struct PlayerStats {
    PlayerStatsTypes playerStatsType = PlayerStatsTypes::None;
    int StatsAmount = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerStats, (), (playerStatsType, StatsAmount))

struct LeaderBoardPlayerStats {
    LeaderBoardStatsTypes leaderBoardStats = LeaderBoardStatsTypes::None;
    int statsAmount = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderBoardPlayerStats, (), (leaderBoardStats, statsAmount))

// The profile of any player that the game shows: the local one, a friend or a bot.
struct PlayerData {
    static constexpr bool kEmptyMeansUnset = true;
    static constexpr const char* kLocalPlayerId = "LocalPlayer";

    std::string id;
    std::string playerName;
    std::string signature;
    // The string id of an entry in the avatar catalogue.
    std::string avatarId;
    std::string frameId;
    std::string activeDiceId;
    std::string activeTokenId;
    std::string activeBoardId;
    // The country's name as the country catalogue has it, not a region code.
    std::string currentSelectedCountry;
    // A kind counts only while its list holds an entry for it.
    std::vector<PlayerStats> playerStats;
    // Kept apart from playerStats because these count for an event and go back to 0 one by one, by
    // name.
    std::vector<LeaderBoardPlayerStats> leaderBoardPlayerStats;
    // May be missing in a stored record; the profile manager then puts in the default deck at
    // load.
    std::optional<CollectionSystem::CurrentEmotesData> currentEmotesData;

    int GetPlayerStatsValue(PlayerStatsTypes kind) const;
    int GetLeaderBoardStatsById(std::string_view statisticName) const;
    void SetLeaderBoardStats(std::string_view statisticName, int value);
    static Sprite GetAvatarSprite(IdText avatar);
};
// A new field has to be listed here as well, or code that walks the description passes over it.
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (id, playerName, signature, avatarId, frameId, activeDiceId, activeTokenId,
                       activeBoardId, currentSelectedCountry, playerStats, leaderBoardPlayerStats,
                       currentEmotesData))

}  // namespace Zuvo::PlayerProfile
