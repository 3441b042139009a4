/*
 * Plays public matches against bots and checks what the player sees, what survives a kill and what
 * happens to coins, gems and statistics. Many tests call StartAt with a table of pawns, then give
 * Play a script of rolls, moves and expected offers. Restarts in mid-turn test the resume, and
 * waits in game time test the deadlines. SearchPlayATurnAndQuit is shared by two fixtures, one
 * with the usual room service and one with a server process.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/wallet/data_manager.h"
#include "engine/core/scenes.h"
#include "engine/text/localization.h"
#include "match/dice/dice.h"
#include "match/dice/dice_roll_manipulator.h"
#include "match/dice/dice_roller.h"
#include "match/seat_colors.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "online/bots/bot_interaction_handler.h"
#include "online/connection/connection_manager.h"
#include "online/room_service.h"
#include "online/seats/multi_player_ui.h"
#include "public_match_test.h"
#include "sim/trace.h"
#include "support/child_process.h"

namespace Zuvo::Dadova {
namespace {

using PlayerProfile::PlayerStatsTypes;
using testing::ElementsAre;

// Red stands on 1 and 20 with its other two pawns home on 71, and Yellow is still in its base, so
// no blockade or capture gets in the way.
const Table kOpenRoad{{"Red", {1, 20, 71, 71}}, {"Yellow", {}}};
// Long enough for a toast to come in.
constexpr double kToastInTime = 0.3;

using PublicPlayTest = PublicMatchTest;

// The whole path by taps, whichever room service is behind it.
class PublicTurnTest : public PublicMatchTest {
protected:
    using PublicMatchTest::PublicMatchTest;

    void SearchPlayATurnAndQuit() {
        Search(PlayMode::TwoPlayer);
        EXPECT_EQ(Coins(), kStartCoins);
        Tap("Panel0/Tray/Dice", 60);
        EXPECT_EQ(Coins(), kStartCoins - kFee);
        // The condition also plays: the dice are random, so on each check it taps whatever moves
        // and rings can be tapped until the roller no longer holds a roll.
        WaitUntil(
            [&] {
                for (const VisibleNode& node : game.GetTree()) {
                    if (node.tappable && (node.node->GetName() == "Move" || node.node->GetName() == "Ring"))
                        game.Tap(node.rect.GetCenter());
                }
                return !InScene<DiceRoller>().isRolled;
            },
            "the end of the turn");
        EXPECT_FALSE(IsShown("TakeOver"));
        LeaveByTheMenu();
        EXPECT_FALSE(Rooms().IsInRoom());
        EXPECT_EQ(Coins(), kStartCoins - kFee);
        EXPECT_EQ(Statistic(PlayerStatsTypes::TotalGamesPlayed), 1);
        EXPECT_EQ(StoredText(DataManager::FAKE_GAMEPLAY_DATA), "");
    }
};

TEST_F(PublicTurnTest, SetUpSearchATurnAndQuit) {
    SearchPlayATurnAndQuit();
}

struct WithServer {
    ServerProcess server{DADOVA_SERVER};
};

// The bases are built in the order they are listed, so the server runs and its url is known before
// PublicTurnTest's constructor reads it. As a member, the server would start too late.
class RealServerTurnTest : protected WithServer, public PublicTurnTest {
protected:
    RealServerTurnTest() : PublicTurnTest({.server = server.url}) {}
};

TEST_F(RealServerTurnTest, SetUpSearchATurnAndQuit) {
    SearchPlayATurnAndQuit();
}

TEST_F(PublicPlayTest, AFeeAboveTheCoinsGreysItsButtonAndATapSaysWhyAtOnceBesideTheCoins) {
    Wallet().SetRewardValue(kCoin, kFee - 1);
    const std::pair<const char*, const char*> setUps[] = {
        {"Menu/Play", "TwoFourPlayerView/Stage/Panel/Start"},
        {"Modes/Friends", "PlayWithFriendsView/Stage/Panel/Host"},
    };
    for (const auto& [opener, button] : setUps) {
        SCOPED_TRACE(button);
        Tap(opener);
        WaitFor(button);
        EXPECT_TRUE(game.FindAll(button).at(0).node->IsGrey());
        EXPECT_TRUE(IsShown("Counters/Coins/Amount")) << "the coins that the fee asks for";
        Tap(button);
        game.Wait(kToastInTime);
        EXPECT_TRUE(ShowsText("Not enough coins"));
        EXPECT_FALSE(ShowsText("One moment"));
        ExpectTheToastCoversNothing();
        EXPECT_FALSE(Rooms().IsInRoom());
        game.Back();
        // The first toast has to be gone, or the second round would pass on its text.
        WaitUntilGone("Toast/Plate/Message");
    }
}

TEST_F(PublicPlayTest, ATeamSearchShowsThePartnerBesideThePlayer) {
    Search(PlayMode::Team);
    WaitUntil([&] { return !ShowsText(Localization::Translate("Searching")); }, "every seat filled");
    const std::string mine = StoredText(Constants::LOCAL_PLAYER_COLOR_ID);
    std::vector<std::string> partners, opponents;
    for (const UserData& seat : SeatList().GetUserDatas()) {
        if (seat.colorID != mine)
            (AreOpposite(seat.colorID, mine) ? partners : opponents).push_back(seat.playerData.playerName);
    }
    EXPECT_THAT(TextsIn("MatchmakingPopup/Body/Player"), testing::Contains(partners.at(0)));
    EXPECT_THAT(TextsIn("MatchmakingPopup/Body/Opponents"), testing::UnorderedElementsAreArray(opponents));
}

// The match's messages name the players and speak to the player as "you", never by colour.
TEST_F(PublicPlayTest, AMessageNamesThePlayers) {
    StartAt(SavedMatch({{"Red", {37, 2}}, {"Yellow", {6}}}));
    std::string rival;
    for (const UserData& seat : SeatList().GetUserDatas()) {
        if (seat.colorID == "Yellow")
            rival = seat.playerData.playerName;
    }
    ASSERT_FALSE(rival.empty());
    Play("roll 3 6; move 0 3; says You capture " + rival + "'s pawn and move 20!");
}

// Two deadlines are covered: 20 seconds to move after the roll and 10 seconds to roll.
TEST_F(PublicPlayTest, TheBotTakesOverAtEitherDeadlineAndLetsGoAtTheNextTurn) {
    StartAt(SavedMatch(kOpenRoad));
    Play("roll 2 6");
    game.Wait(19);
    Play("tap 0");
    EXPECT_FALSE(IsShown("TakeOver"));
    WaitFor("TakeOver", 1.5);
    EXPECT_FALSE(IsShown("RedChoice"));
    Tap("TakeOver");
    // Taking the seat back does not stop the bot in the turn under way, so this tap on a pawn
    // moves nothing.
    Play("tap 0; Red 1 20 71 71");
    WaitUntil([&] { return SeatToRoll() == "Red"; }, "the player's next turn", 60);
    // The bot may give both dice to one pawn or split them, so only the sum is certain: 21 before,
    // 29 after the 2 and the 6.
    EXPECT_EQ(PawnsOf("Red")[0] + PawnsOf("Red")[1], 1 + 20 + 2 + 6);

    game.Wait(9.8);
    EXPECT_FALSE(InScene<DiceRoller>().isRolled);
    WaitFor("TakeOver", 0.5);
    EXPECT_TRUE(InScene<DiceRoller>().isRolled);
}

TEST_F(PublicPlayTest, AKilledMatchResumesWithItsOpponentsAndDeadlines) {
    StartAt(SavedMatch(kOpenRoad));
    const std::string opponent = TextOf("Panel2/Player/Name");
    Play("roll 2 6");
    // The deadline is kept in the room's time, 20 seconds after the roll. The restart uses up some
    // of them and must not start the count afresh.
    const double deadline = Rooms().GetTime() + 20;
    RestartAndRejoin();
    EXPECT_EQ(TextOf("Panel2/Player/Name"), opponent);
    Play("offers 0:2 0:6 1:2 1:6");
    WaitFor("TakeOver", 20);
    EXPECT_NEAR(Rooms().GetTime(), deadline, 0.1);
    EXPECT_EQ(Coins(), kStartCoins - kFee);
    EXPECT_EQ(Statistic(PlayerStatsTypes::TotalGamesPlayed), 1);
}

TEST_F(PublicPlayTest, AResumeCountsADoubletOnce) {
    StartAt(SavedMatch(kOpenRoad));
    Play("roll 1 1; move 0 1; move 0 1; roll 2 2");
    RestartAndRejoin();
    // If the resume counted the twos again, they would be the third doublet and end the turn. Here
    // the threes are the third, and they send the leading pawn from 20 back to the base, while the
    // other stands on 1 + 1 + 1 + 2 + 2 = 7.
    Play("offers 0:2 1:2; move 0 2; move 0 2; turn Red; roll 3 3");
    game.Wait(2.1);
    Play("Red 7 -1 71 71");
}

TEST_F(PublicPlayTest, ThePawnLeftBehindByABrokenBlockadeStaysBarredAfterAResume) {
    StartAt(SavedMatch({{"Red", {3, 3}}, {"Yellow", {}}}));
    Play("roll 2 2; move 0 2");
    RestartAndRejoin();
    // The first two opened the blockade on 3, so pawn 1 has to sit out the other two. If the
    // resume forgot that, it would offer 1:2 as well.
    Play("offers 0:2; move 0 2; Red 7 3");
}

TEST_F(PublicPlayTest, AFinishedOpponentIsStillABotAfterAResume) {
    GamePlayData match = SavedMatch({{"Red", {}}, {"Green", {72, 72, 72, 72}}, {"Yellow", {}}, {"Blue", {1}}},
                                    GameMode::Classic, true);
    // Green has finished but still plays for its team-mate Blue, so a bot has to roll for it
    // without a tap.
    match.winningRankList = {"Green"};
    match.currentPlayerTurnIndex = 1;
    StartAt(match);
    WaitUntil([] { return InScene<DiceRoller>().isRolled; }, "Green's roll", 2.1);
}

TEST_F(PublicPlayTest, ALostLinkHoldsTheMatchUntilItIsBack) {
    StartAt(SavedMatch(kOpenRoad));
    Play("roll 2 6; move 0 2");
    game.SetNetwork(false);
    Play("move 0 6");
    WaitFor("Reconnecting", 20);
    game.Wait(10);
    const sim::Positions held = sim::ReadPositions();
    game.SetNetwork(true);
    WaitUntilGone("Reconnecting");
    EXPECT_EQ(sim::ReadPositions(), held);
    WaitUntil([&] { return SeatToRoll() == "Red" || IsShown("TakeOver"); }, "the player's turn", 60);
    EXPECT_EQ(Coins(), kStartCoins - kFee);
}

TEST_F(PublicPlayTest, ADamagedRecordEndsTheResumeOnAWorkingHome) {
    const std::pair<const char*, const char*> damages[] = {
        {DataManager::FAKE_GAMEPLAY_DATA, "{\"PlayerIds\":"},
        {DataManager::FAKE_GAMEPLAY_DATA, "{}"},
        {Constants::USER_DATAS_KEY, "[{\"colorID\":5"},
        {Constants::USER_DATAS_KEY, "[{\"colorID\":\"Red\"}]"},
        {Constants::LOCAL_PLAYER_COLOR_ID, "Green"}};
    for (const auto& [key, text] : damages) {
        SCOPED_TRACE(text);
        Search(PlayMode::TwoPlayer);
        WaitForPlay();
        game.Kill();
        game.Set(key, text);
        game.Start();
        WaitForText("That match has ended.", 30);
        WaitForScene(Constants::HOME_SCENE);
    }
}

// Any member of a room can write its scene, so Home obeys it only for a match scene that is played online.
TEST_F(PublicPlayTest, TheRoomsSceneLoadsNothingButAnOnlineMatch) {
    for (const char* scene : {Constants::LOADING_SCENE, Constants::HOME_SCENE,
                              Constants::OFFLINEGAMEPLAY_SCENE, Constants::TUTORIAL_SCENE, "Nowhere"}) {
        SCOPED_TRACE(scene);
        InHome<ConnectionManager>().OnSceneRequested(scene);
        game.Wait(2);
        EXPECT_EQ(game.GetScene(), Constants::HOME_SCENE);
        EXPECT_TRUE(IsTappable("Menu/Play"));
    }
}

TEST_F(PublicPlayTest, UndoRollsAgainForRisingPricesWhileItsWindowIsOpen) {
    StartAt(SavedMatch({{"Red", {}}, {"Yellow", {}}}));
    const auto rollAtMyTurn = [&] {
        // A 1 and a 2 make no five, so nobody leaves the base and the turn passes on. The failure
        // check keeps the loop from running on after a roll that failed.
        while (SeatToRoll() != "Red" && !HasFailure()) {
            Roll(1, 2);
        }
        Roll(6, 6);
    };
    EXPECT_FALSE(IsTappable("Reroll"));
    // The prices are 2, 4 and 8, which leave 48, 44 and 36 of the 50 gems.
    for (const int gemsLeft : {kStartGems - 2, kStartGems - 6, kStartGems - 14}) {
        rollAtMyTurn();
        Tap("Reroll", 0);
        EXPECT_EQ(Gems(), gemsLeft);
        // In place of the random dice that it rolled.
        Roll(1, 2);
        EXPECT_FALSE(IsTappable("Reroll"));
        EXPECT_EQ(ActiveSeat().GetColorId().stringId, "Yellow");
    }
    rollAtMyTurn();
    EXPECT_FALSE(IsTappable("Reroll"));
}

TEST_F(PublicPlayTest, UndoAvertsThePenaltyButNeedsGemsAndItsSwitch) {
    StartAt(SavedMatch(kOpenRoad));
    Wallet().SetRewardValue(kGem, 1);
    Play("roll 1 1");
    Tap("Reroll", 0);
    Play("says Not enough gems; move 0 1");
    EXPECT_FALSE(IsTappable("Reroll"));
    // One gem from here makes up the two that the undo below costs, which is why none are left at
    // the end.
    Tap("FreeGems");
    Tap("Undo/Allow");
    Play("move 0 1; roll 2 2");
    EXPECT_FALSE(IsTappable("Reroll"));
    Tap("Undo/Allow");
    Play("move 0 2; move 0 2; roll 3 3; offers");
    // The threes are the third doublet and would send pawn 1 back to the base. After the undo it
    // is offered moves again, so the penalty was averted.
    Tap("Reroll", 0);
    Roll(1, 2);
    Play("offers 0:1 0:2 1:1 1:2");
    EXPECT_EQ(Gems(), 0);
}

TEST_F(PublicPlayTest, ThePlayerAndTheBotsChatAndEmote) {
    StartAt(SavedMatch({{"Red", {37}}, {"Yellow", {6}}}));
    Tap("Speech/Chat");
    Tap("Phrase#2");
    game.Wait(0.5);
    EXPECT_THAT(TextsIn("Panel0/Player/Chat"), ElementsAre("Good luck!"));
    Tap("Speech/Emotes");
    Tap("Slot2");
    EXPECT_FALSE(IsShown("Panel0/Player/Chat"));
    EXPECT_EQ(Find<MultiPlayerUI>()._emoteContainer->GetChildCount(), 1);
    EXPECT_TRUE(Find<MultiPlayerUI>()._emoteContainer->IsActiveInHierarchy());

    Tap("Speech/Chat");
    game.Tap({540, 600});
    EXPECT_FALSE(IsShown("ChatPopup"));

    const auto chatter = Scenes::GetActiveRoot().GetInChildren<BotInteractionHandler>();
    // With these two values the bot is certain to react, and with a phrase instead of an emote.
    // The capture on Red's 40 provokes it.
    chatter->interactionProbability = 100;
    chatter->emoteProbability = 0;
    Play("roll 3 4; move 0 3");
    WaitFor("Panel2/Player/Chat", 0.5);
    EXPECT_FALSE(IsShown("Panel0/Player/Chat"));
}

TEST_F(PublicPlayTest, OnlyTheLocalSeatsDiceAreWeighted) {
    constexpr int kRolls = 6000;
    StartAt(SavedMatch({{"Red", {}}, {"Yellow", {}}}));
    auto& weighting = InScene<DiceRollManipulator>();
    EXPECT_EQ(weighting.moveOutRollProbability, 40);
    // The chi-squared of both dice against 36 equal chances; fair dice exceed 67 once in a thousand times.
    const auto unfairness = [&] {
        std::map<std::vector<int>, int> counts;
        for (int i = 0; i < kRolls; ++i)
            ++counts[Dice::FillRolls()];
        // Pairs that did not come up are missing from the map. Each adds its whole expected count,
        // 6000 / 36 = 166.7, so they are put in here.
        double sum = (36 - std::ssize(counts)) * kRolls / 36.0;
        for (const auto& [dice, count] : counts)
            sum += std::pow(count - kRolls / 36.0, 2) / (kRolls / 36.0);
        return sum;
    };
    EXPECT_GT(unfairness(), 1000);
    weighting.Init("not a record");
    EXPECT_LT(unfairness(), 67);
    // The match under way is the player's first counted game, so the middle entry applies, and at
    // 100 each roll has to hold a way out of the base.
    weighting.Init(
        R"([{"numberOfGamesPlayed": 0}, {"numberOfGamesPlayed": 1, "moveOutRollProbability": 100}, {}])");
    for (int i = 0; i < 50; ++i) {
        const std::vector<int> dice = Dice::FillRolls();
        EXPECT_TRUE(dice[0] == 5 || dice[0] + dice[1] == 5);
    }
    Play("roll 1 2");
    WaitUntil([] { return ActiveSeat().GetCanControllByBot(); }, "the bot's turn");
    EXPECT_LT(unfairness(), 67);
}

TEST_F(PublicPlayTest, ACaptureIsForcedOnlyWhereTheMoveIsLegal) {
    // Yellow's pawns stand on Red's 38, 38, 39 and 23. From 36 a two would land on the blockade
    // and a three would pass it, so the one legal capture is from 20 to 23, with a three.
    StartAt(SavedMatch({{"Red", {36, 20}}, {"Yellow", {4, 4, 5, 57}}}));
    InScene<DiceRollManipulator>().Init(R"([{"killRollProbability": 100}])");
    EXPECT_THAT(InScene<DiceRollManipulator>().GetManipulatedRolls(), ElementsAre(3));
}

}  // namespace
}  // namespace Zuvo::Dadova
