/*
 * Reads stored match records and writes them back, so that a change of format which would lose a
 * saved match or a room fails here. The saved match also goes through the game itself, from
 * storage to a resumed turn, while the room records go through RoomSnapshot alone.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/json/json.h"
#include "core/stored_record.h"
#include "core/wallet/data_manager.h"
#include "match_test.h"
#include "online/friends/room_state.h"
#include "stored_forms.h"

namespace Zuvo::Dadova {
namespace {

using testing::ElementsAre;

constexpr const char* kRoomProgress = R"({"step":3,"lastMovedPawns":[0,-1],"barredPawns":[]})";

class StoredFormsTest : public MatchTest {
protected:
    void SetUp() override { GoHome(); }
};

TEST_F(StoredFormsTest, ASavedMatchResumesWhereItWasAndIsWrittenBackAlike) {
    const auto record = Utility::DeserializeObject<GamePlayData>(kSavedMatch);
    // Compared as text, so the order of the fields counts as well as their values.
    EXPECT_EQ(Utility::SerializePlainRecord(record), kSavedMatch);

    game.Kill();
    // Put in storage while the game is down, so the next launch finds it there.
    game.Set(DataManager::GAMEPLAY_DATA, kSavedMatch);
    game.Start();
    WaitForLaunch();
    Tap("PassAndPlay");
    Tap("Yes");
    WaitForScene(Constants::OFFLINEGAMEPLAY_SCENE);
    // Pawn 0 on cell 3 is barred, so the roll of 2 left over is offered to pawn 1 alone: 5 + 2 =
    // 7. Red's roll-again flag is set, so the turn stays with Red.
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
    // The step stands only in the progress property, so a 3 here shows that both properties were
    // read.
    EXPECT_EQ(snapshot->step, 3);
    EXPECT_EQ(snapshot->ToProperties(), room);
}

// Rooms written before the record kept the pawn lists have them only beside it.
TEST_F(StoredFormsTest, AnOlderRoomsPawnListsAreTakenFromBesideItsRecord) {
    auto older = nlohmann::ordered_json::parse(kRoomMatch);
    // With both lists gone from the record, the 0 and -1 expected below can come only from the
    // progress property.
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
