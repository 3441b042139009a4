#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/json/json.h"
#include "core/stored_record.h"
#include "core/wallet/data_manager.h"
#include "match_test.h"
#include "online/friends/room_state.h"

namespace Zuvo::Dadova {
namespace {

using testing::ElementsAre;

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
constexpr const char* kRoomProgress = R"({"step":3,"lastMovedPawns":[0,-1],"barredPawns":[]})";

class StoredFormsTest : public MatchTest {
protected:
    void SetUp() override { GoHome(); }
};

TEST_F(StoredFormsTest, ASavedMatchResumesWhereItWasAndIsWrittenBackAlike) {
    const auto record = Utility::DeserializeObject<GamePlayData>(kSavedMatch);
    EXPECT_EQ(Utility::SerializePlainRecord(record), kSavedMatch);

    game.Kill();
    game.Set(DataManager::GAMEPLAY_DATA, kSavedMatch);
    game.Start();
    WaitForLaunch();
    Tap("PassAndPlay");
    Tap("Yes");
    WaitForScene(Constants::OFFLINEGAMEPLAY_SCENE);
    Play("Red 3 5; offers 1:2; move 1 2; Red 3 7; turn Red");
}

TEST_F(StoredFormsTest, ARoomsMatchIsReadAndWrittenBackAlike) {
    const rooms::Properties room{{Constants::GAME_PLAY_DATA, rooms::Value(kRoomMatch)},
                                 {Constants::CURRENT_ROLLS, rooms::Value("[]")},
                                 {MatchProgress::kProperty, rooms::Value(kRoomProgress)}};
    const auto settings = Utility::DeserializeObject<GamePlayData>(kRoomMatch).gameData;
    const std::optional<RoomSnapshot> snapshot = RoomSnapshot::Read(room, settings);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->match.currentPlayerTurnIndex, 1);
    EXPECT_THAT(snapshot->match.lastMovedPawns, ElementsAre(0, -1));
    EXPECT_EQ(snapshot->step, 3);
    EXPECT_EQ(snapshot->ToProperties(), room);
}

// Rooms written before the record kept the pawn lists have them only beside it.
TEST_F(StoredFormsTest, AnOlderRoomsPawnListsAreTakenFromBesideItsRecord) {
    auto older = nlohmann::ordered_json::parse(kRoomMatch);
    for (const char* key : {"barredPawns", "lastMovedPawns"})
        older.erase(key);
    const rooms::Properties room{{Constants::GAME_PLAY_DATA, rooms::Value(older.dump())},
                                 {MatchProgress::kProperty, rooms::Value(kRoomProgress)}};
    const auto snapshot =
        RoomSnapshot::Read(room, Utility::DeserializeObject<GamePlayData>(kRoomMatch).gameData);
    ASSERT_TRUE(snapshot);
    EXPECT_THAT(snapshot->match.lastMovedPawns, ElementsAre(0, -1));
    EXPECT_EQ(snapshot->step, 3);
}

}  // namespace
}  // namespace Zuvo::Dadova
