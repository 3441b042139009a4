/*
 * Kills and resumes offline matches at awkward moments and checks that the turn goes on with the
 * same pawns, dice and extra rolls. Load sets up a match, Play or StartMove brings it to the point
 * of the kill, RestartAndResume brings it back, and a second script states what must follow. Later
 * tests edit the stored record itself, to an older form that still has to resume or to a damaged
 * one that has to be refused.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "core/json/json.h"
#include "core/stored_record.h"
#include "core/wallet/data_manager.h"
#include "match_test.h"

namespace Zuvo::Dadova {
namespace {

using testing::ElementsAre;

class ResumeTest : public MatchTest {
protected:
    void SetUp() override { GoHome(); }
};

TEST_F(ResumeTest, ASeatThatQuitsBeforeItsRollStillGetsIt) {
    Load(SavedMatch({{"Red", {1}}, {"Yellow", {1}}}));
    Play("roll 1 2; move 0 1; move 0 2; turn Yellow");
    game.Back();
    Tap("QuitPopup/Stage/Panel/Choices/Yes");
    WaitForScene(Constants::HOME_SCENE);
    RestartAndResume();
    Play("turn Yellow; Red 4; Yellow 1");
}

TEST_F(ResumeTest, AMatchKeepsItsOwnRolls) {
    Load(SavedMatch({{"Red", {1}}, {"Yellow", {}}}));
    Play("roll 4 6; move 0 6");
    // A roll planted from outside must not replace the 4 that the match still has to play: 1 + 6 +
    // 4 = 11.
    game.Set(DataManager::CURRENT_ROLLS, "[1,2]");
    RestartAndResume();
    Play("turn; offers 0:4; move 0 4; Red 11; turn Yellow");
}

TEST_F(ResumeTest, APawnKilledOnItsWayArrivesExactlyOnce) {
    struct Case {
        Table table;
        // amount is the step count of the move that is cut short, and 0 takes a pawn out of the
        // base.
        int first, second, amount;
        const char* afterwards;
    };
    // Yellow moves, so that the mover is restored after the pawn that it lands on.
    const Case cases[] = {
        {{{"Red", {40}}, {"Yellow", {3}}},
         3,
         4,
         3,
         "Red; offers 0:20; move 0 20; offers 0:4; move 0 4; Yellow 30; turn Red"},
        {{{"Red", {}}, {"Yellow", {68, 1}}},
         3,
         4,
         3,
         "offers 1:10; move 1 10; offers 1:4; move 1 4; turn Red"},
        {{{"Red", {34}}, {"Yellow", {-1, 71, 71, 71}}},
         2,
         5,
         0,
         "Red; move 0 20; offers 0:2; move 0 2; turn Red"},
        {{{"Red", {}}, {"Yellow", {}}}, 2, 3, 0, "Yellow 0; turn Red"},
        {{{"Red", {}}, {"Green", {}}, {"Yellow", {68, 71, 71, 71}}},
         3,
         4,
         3,
         "turn Red; roll 1 2; roll 1 2; turn Red"},
    };
    for (const Case& move : cases) {
        SCOPED_TRACE(move.afterwards);
        GamePlayData match = SavedMatch(move.table);
        // Yellow is the last seat in each table, so it has the turn.
        match.currentPlayerTurnIndex = move.table.size() - 1;
        Load(match);
        Roll(move.first, move.second);
        // StartMove leaves the pawn on its way. In the first case Yellow goes from 3 to 6, which
        // is Red's 40, and the capture's twenty and the four then bring it to 6 + 20 + 4 = 30.
        StartMove(0, move.amount);
        RestartAndResume();
        // The second restart must not apply the same move or its bonus again.
        RestartAndResume();
        Play(move.afterwards);
    }
    // This is the last case's record: Yellow's final pawn got home across the kills and is ranked
    // once.
    EXPECT_THAT(Wallet().GetGamePlayDataPrefs()->winningRankList, ElementsAre("Yellow"));
}

// Killed after the steps before, and with a pawn's move under way when one is given.
TEST_F(ResumeTest, AKilledTurnGoesOnAsItWas) {
    struct Case {
        GamePlayData match;
        const char* before;
        std::optional<std::pair<int, int>> moving;
        const char* afterwards;
    };
    // Pawn steps add up across the kill. In the first Spanish case pawn 1 goes 1 + 2 + 2 + 3 + 3 =
    // 11, and the third doublet then sends it back although pawn 0 on 20 is ahead, because that
    // variant punishes the pawn moved last.
    const Case cases[] = {
        // The roll again that the doublet earned.
        {SavedMatch({{"Red", {1}}, {"Yellow", {}}}), "roll 3 3; move 0 3", std::pair(0, 3),
         "Red 7; turn Red; roll 1 2; move 0 1; move 0 2; Red 10; turn Yellow"},
        // Two doublets so far, the second counted once, and the third punished on the pawn that moved last.
        {SavedMatch({{"Red", {20, 1}}, {"Yellow", {}}}, GameMode::Spanish),
         "roll 2 2; move 1 2; move 1 2; roll 3 3",
         {},
         "move 1 3; move 1 3; Red 20 11; turn Red; roll 4 4; Red 20; turn Yellow"},
        {SavedMatch({{"Red", {20, 1}}, {"Yellow", {}}}, GameMode::Spanish),
         "roll 2 2; move 1 2; move 1 2; roll 3 3; move 1 3; move 1 3",
         {},
         "turn Red; roll 4 4; Red 20; turn Yellow"},
        // The pawn left behind by a broken blockade sits out the doublet's other roll.
        {SavedMatch({{"Red", {3, 3}}, {"Yellow", {}}}), "roll 2 2; offers 0:2 1:2", std::pair(0, 2),
         "Red 5 3; offers 0:2; move 0 2; Red 7 3; turn Red"},
        {SavedMatch({{"Red", {3, 3}}, {"Yellow", {}}}),
         "roll 2 2; move 1 2",
         {},
         "Red 3 5; offers 1:2; move 1 2; Red 3 7; turn Red"},
    };
    for (const Case& turn : cases) {
        SCOPED_TRACE(turn.before);
        Load(turn.match);
        Play(turn.before);
        if (turn.moving)
            StartMove(turn.moving->first, turn.moving->second);
        RestartAndResume();
        Play(turn.afterwards);
    }
}

// Records that were saved before the seats' flags were kept still resume.
TEST_F(ResumeTest, AnOlderRecordStillResumes) {
    Load(SavedMatch({{"Red", {1}}, {"Yellow", {}}}));
    Play("roll 3 3; move 0 3");
    // The record is taken from the running match, cut down to the older form and written back
    // between Kill and Start. RestartAndResume leaves no room for that, so the resume is tapped by
    // hand.
    auto record = nlohmann::ordered_json::parse(StoredText(DataManager::GAMEPLAY_DATA));
    for (const char* key : {"barredPawns", "lastMovedPawns"})
        record.erase(key);
    // With no flag in the list, the roll that the doublet earned is lost: Red plays its other
    // three from 4 to 7 and the turn goes to Yellow.
    record["DoRollAgain"] = nlohmann::ordered_json::array();
    record["isDoubletStreakAdded"] = false;
    game.Kill();
    game.Set(DataManager::GAMEPLAY_DATA, record.dump());
    game.Start();
    WaitForLaunch();
    Tap("PassAndPlay");
    Tap("Yes");
    WaitForScene(Constants::OFFLINEGAMEPLAY_SCENE);
    Play("Red 4; offers 0:3; move 0 3; Red 7; turn Yellow");
}

TEST_F(ResumeTest, AFinishedSeatGoesOnWithItsTeamMatesPawns) {
    GamePlayData match =
        SavedMatch({{"Red", {72, 72, 72, 72}}, {"Green", {}}, {"Yellow", {9, 9}}, {"Blue", {}}},
                   GameMode::Classic, true);
    match.winningRankList = {"Red"};
    Load(match);
    Play("roll 2 2; offers 0:2 1:2; move 0 2; Yellow 11 9");
    // Red has the turn but moves Yellow's pawns. The record must book the move under Yellow, seat
    // 2, and leave Red's 72s alone.
    const GamePlayData saved = *Wallet().GetGamePlayDataPrefs();
    EXPECT_THAT(saved.playerPawnPositionDataList[0].pawnPosIndex, ElementsAre(72, 72, 72, 72));
    EXPECT_THAT(saved.playerPawnPositionDataList[2].pawnPosIndex, ElementsAre(11, 9, -1, -1));
}

TEST_F(ResumeTest, AMatchThatWasOverShowsItsResult) {
    GamePlayData match =
        SavedMatch({{"Red", {}}, {"Green", {72, 72, 72, 72}}, {"Yellow", {}}, {"Blue", {70, 71, 71, 71}}},
                   GameMode::Classic, true);
    match.winningRankList = {"Green"};
    match.currentPlayerTurnIndex = 3;
    Load(match);
    Play("roll 1 2; move 0 1");
    RestartAndResume();
    WaitForText("Green and Blue win!");
    EXPECT_EQ(StoredText(DataManager::GAMEPLAY_DATA), "");
}

TEST_F(ResumeTest, ADamagedMatchIsSetAsideAndNotOffered) {
    using Damage = void (*)(GamePlayData&);
    // Each entry breaks an otherwise sound two-seat record in one way, such as a colour that does
    // not exist, a colour used twice, a list of the wrong length or a number out of range.
    const Damage damages[] = {
        [](GamePlayData& m) { m.PlayerIds[1] = "Purple"; },
        [](GamePlayData& m) { m.PlayerIds[1] = "Red"; },
        [](GamePlayData& m) { m.userNames->pop_back(); },
        [](GamePlayData& m) { m.gameData.playMode = PlayMode::Team; },
        [](GamePlayData& m) { m.currentPlayerTurnIndex = 2; },
        [](GamePlayData& m) { m.winningRankList = {"Green"}; },
        [](GamePlayData& m) { m.playerPawnPositionDataList.pop_back(); },
        [](GamePlayData& m) { m.playerPawnPositionDataList[0].pawnHomeBonusAdded.pop_back(); },
        [](GamePlayData& m) { m.playerPawnPositionDataList[0].pawnPosIndex[0] = 73; },
        [](GamePlayData& m) {
            // Three pawns on one cell, where two are the most.
            m.playerPawnPositionDataList[0].pawnPosIndex = {5, 5, 5, -1};
        },
        [](GamePlayData& m) { m.playerPawnPositionDataList[0].pawnPosIndex[0] = 40; },
        [](GamePlayData& m) {
            m.currentRolls = m.totalRolls = {7, 1};
        },
        [](GamePlayData& m) {
            // A die left to play that was not among those rolled.
            m.currentRolls = {3}, m.totalRolls = {1, 2};
        },
        [](GamePlayData& m) { m.DoRollAgain = {true}; },
        [](GamePlayData& m) { m.barredPawns = {4}; },
        [](GamePlayData& m) {
            m.lastMovedPawns = {0, 16};
        },
    };
    std::string text;
    for (const Damage damage : damages) {
        // Yellow's 6 is Red's 40, so the entry that puts Red there makes two colours share a cell
        // that is no safety space.
        GamePlayData match = SavedMatch({{"Red", {}}, {"Yellow", {6}}});
        damage(match);
        text = Utility::SerializePlainRecord(match);
        game.Set(DataManager::GAMEPLAY_DATA, text);
        EXPECT_FALSE(Wallet().GetGamePlayDataPrefs()) << text;
        EXPECT_EQ(StoredText(SideKeyOf(DataManager::GAMEPLAY_DATA)), text);
    }
    // Reading a damaged record sets it aside, so it is stored once more to see that PassAndPlay
    // goes on to the selection view instead of offering a resume.
    game.Set(DataManager::GAMEPLAY_DATA, text);
    Tap("PassAndPlay");
    WaitFor("OfflinePlaySelectionView");
}

}  // namespace
}  // namespace Zuvo::Dadova
