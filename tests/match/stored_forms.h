#pragma once

// Records as this version writes them, which later versions must go on reading.
namespace Zuvo::Dadova {

// A pass-and-play match as this version saves it: Red's doublet broke the blockade on cell 3, and the pawn
// left there sits out the doublet's other roll.
constexpr const char* kSavedMatch =
    R"({"gameData":{"gameMode":1,"playMode":1,"entryFee":0,"isFriendlyMatch":false},)"
    R"("PlayerIds":["Red","Yellow"],"userNames":["Red","Yellow"],"canControllByBot":[],"deactiveBot":[],)"
    R"("currentPlayerTurnIndex":0,"playerPawnPositionDataList":[{"playerId":"Red","pawnPosIndex":[3,5,-1,-1],)"
    R"("pawnHomeBonusAdded":[false,false,false,false]},{"playerId":"Yellow","pawnPosIndex":[-1,-1,-1,-1],)"
    R"("pawnHomeBonusAdded":[false,false,false,false]}],"rollStreak":1,"currentRolls":[2],"totalRolls":[2,2],)"
    R"("isRolled":true,"winningRankList":[],"DoRollAgain":[true,false],"isDoubletStreakAdded":true,)"
    R"("isGameOver":false,"barredPawns":[0],"lastMovedPawns":[1,-1]})";

// A room of friends as this version keeps it, after Red's first move.
constexpr const char* kRoomMatch =
    R"({"gameData":{"gameMode":1,"playMode":1,"entryFee":100,"isFriendlyMatch":true},)"
    R"("PlayerIds":["Red","Yellow"],"userNames":null,"canControllByBot":[false,false],"deactiveBot":[true,true],)"
    R"("currentPlayerTurnIndex":1,"playerPawnPositionDataList":[{"playerId":"Red","pawnPosIndex":[3,-1,-1,-1],)"
    R"("pawnHomeBonusAdded":[false,false,false,false]},{"playerId":"Yellow","pawnPosIndex":[-1,-1,-1,-1],)"
    R"("pawnHomeBonusAdded":[false,false,false,false]}],"rollStreak":0,"currentRolls":[],"totalRolls":[5,3],)"
    R"("isRolled":false,"winningRankList":[],"DoRollAgain":[false,false],"isDoubletStreakAdded":false,)"
    R"("isGameOver":false,"barredPawns":[],"lastMovedPawns":[0,-1]})";

}  // namespace Zuvo::Dadova
