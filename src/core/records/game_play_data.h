#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/game_data.h"

namespace Zuvo::Dadova {

// One seat's pawns as route indexes: -1 is the base, 71 and 72 are home.
struct PlayerPawnPositionData {
    std::string playerId;
    std::vector<int> pawnPosIndex;
    std::vector<bool> pawnHomeBonusAdded;
};
BOOST_DESCRIBE_STRUCT(PlayerPawnPositionData, (), (playerId, pawnPosIndex, pawnHomeBonusAdded))

// A saved match. The field names are the stored keys, in their stored order.
struct GamePlayData {
    GameData gameData;
    std::vector<std::string> PlayerIds;
    std::optional<std::vector<std::string>> userNames;  // pass-and-play only
    std::vector<bool> canControllByBot;                 // online only
    std::vector<bool> deactiveBot;                      // online only
    int currentPlayerTurnIndex = 0;
    std::vector<PlayerPawnPositionData> playerPawnPositionDataList;
    int rollStreak = 0;
    std::vector<int> currentRolls;
    std::vector<int> totalRolls;
    bool isRolled = false;
    std::vector<std::string> winningRankList;
    std::vector<bool> DoRollAgain;
    bool isDoubletStreakAdded = false;
    bool isGameOver = false;
    // Pawns by number (colour index times four, plus the pawn's index) that sit out the rest of the roll
    // after their blockade was broken. Older records lack these two and load without them.
    std::vector<int> barredPawns;
    // Per seat, the number of the pawn it moved last, or -1.
    std::vector<int> lastMovedPawns;
};
BOOST_DESCRIBE_STRUCT(GamePlayData, (),
                      (gameData, PlayerIds, userNames, canControllByBot, deactiveBot, currentPlayerTurnIndex,
                       playerPawnPositionDataList, rollStreak, currentRolls, totalRolls, isRolled,
                       winningRankList, DoRollAgain, isDoubletStreakAdded, isGameOver, barredPawns,
                       lastMovedPawns))

}  // namespace Zuvo::Dadova
