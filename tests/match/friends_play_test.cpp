/*
 * Plays whole friends matches across devices, from the room code to the payout, and checks what
 * each player sees and pays. The tests break the flow at different points: refused joins, dropped
 * links, restarts, players who leave, and an undo. Coins are the common measure: 2500 at the
 * start, 2400 once a match has begun at the usual fee, and 2600 after a win. Most steps act on the
 * device selected last, so the order of OnDevice calls matters.
 */
#include <gmock/gmock.h>

#include "core/wallet/data_manager.h"
#include "engine/text/localization.h"
#include "friends_match_test.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "online/connection/connection_manager.h"
#include "online/friends/multi_player_manager.h"
#include "online/matchmaking/friends_match_making_handler.h"
#include "online/peer_input.h"
#include "online/room_service.h"
#include "rooms/protocol/limits.h"
#include "screens/match/base_player_ui.h"
#include "sim/trace.h"

namespace Zuvo::Dadova {
namespace {

using FriendsPlayTest = FriendsMatchTest;

TEST_F(FriendsPlayTest, FriendsMeetByCodePlayInStepAndARestartedDeviceRejoins) {
    Meet(PlayMode::TwoPlayer);
    for (const int device : devices) {
        OnDevice(device);
        EXPECT_EQ(Coins(), kStartCoins - kFee);
    }
    // The 5 brings pawn 0 out to 0, and the 3 moves it to 3.
    PlayOn(1, "turn Red; roll 5 3; move 0; move 0 3; Red 3");
    OnDevice(2);
    Play("turn Yellow");

    // Device 2 restarts while it holds the turn. It must come back to Red's 3 and to its own turn,
    // and then be able to roll.
    Restart();
    WaitForPlay();
    Play("Red 3; turn Yellow");
    PlayOn(2, "roll 5 1; move 0; move 0 1; Yellow 1");
    OnDevice(1);
    Play("turn Red; Yellow 1");
    // From 3, the 4 and then the 2 give 9; the dice need not be played in the order rolled.
    PlayOn(1, "roll 2 4; move 0 4; move 0 2; Red 9");
    OnDevice(2);
    // Rejoining must not charge the entry fee a second time.
    EXPECT_EQ(Coins(), kStartCoins - kFee);
}

// Each way in that fails says why, and leaves the player on the friends screen, free to try again.
TEST_F(FriendsPlayTest, AWrongCodeAFullOrStartedRoomOrTooFewCoinsSayWhyAndLeaveThePlayerAtHome) {
    // Needs the selected device at Home, and goes Back at the end so that the same device can try
    // again.
    const auto expectRefusal = [&](const std::string& code, const char* notice) {
        SCOPED_TRACE(notice);
        Join(code);
        WaitForText(notice);
        ExpectTheToastCoversNothing();
        EXPECT_EQ(game.GetScene(), Constants::HOME_SCENE);
        EXPECT_FALSE(Rooms().IsInRoom());
        // The Join button shows that the friends screen is still open; the scene alone would not
        // tell.
        EXPECT_TRUE(IsTappable("Join"));
        game.Back();
    };
    expectRefusal("0000", "No room has that code. Check it and try again.");

    // 99 coins, one short of the fee of 100. The wallet is filled again below, before this device
    // hosts.
    Wallet().SetRewardValue(kCoin, kFee - 1);
    Tap("Modes/Friends");
    Tap("Host");
    WaitForText("Not enough coins");
    ExpectTheToastCoversNothing();
    EXPECT_FALSE(Rooms().IsInRoom());
    game.Back();
    Wallet().SetRewardValue(kCoin, kStartCoins);

    // A room of 250: a friend who cannot pay it stays at Home, and the seat stays free for another.
    const std::string code = Host(PlayMode::TwoPlayer, 1);
    OnDevice(2);
    // One coin short of 250, the fee after a single tap on Plus.
    Wallet().SetRewardValue(kCoin, 249);
    expectRefusal(code, "This room's entry fee is 250 coins. You don't have enough yet.");
    EXPECT_EQ(Coins(), 249);
    OnDevice(1);
    // The host is still alone, so the refused friend has not taken up the second seat.
    EXPECT_FALSE(IsTappable("Start"));

    OnDevice(3);
    Join(code);
    WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
    OnDevice(4);
    // Devices 1 and 3 fill both seats, so device 4 has coins enough and is refused only for want
    // of room.
    expectRefusal(code, "That room is full.");
    OnDevice(1);
    Tap("Start");
    WaitForPlay();
    EXPECT_EQ(Coins(), kStartCoins - 250);
    OnDevice(2);
    // With its coins back, device 2 can no longer be refused for the fee, which leaves the started
    // match as the reason.
    Wallet().SetRewardValue(kCoin, kStartCoins);
    expectRefusal(code, "That room's match has already started.");
}

// The lobby shows the players who are still linked, so a friend who drops just before Start leaves a seat
// that never comes. The others wait in the lobby again, where another friend may take it.
TEST_F(FriendsPlayTest, AFriendWhoDropsBeforeTheStartIsGivenUpAndTheLobbyGoesOn) {
    const std::string code = Host(PlayMode::TwoPlayer);
    OnDevice(2);
    Join(code);
    WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
    // Cuts off device 2, which is selected here; the host's link stays up.
    game.SetNetwork(false);
    OnDevice(1);
    Tap("Start");
    game.Wait(1);
    // The start is still waiting for the missing seat, and the host must be able to leave
    // meanwhile.
    EXPECT_TRUE(IsTappable("FriendsLobby/Stage/Panel/Close"));
    // The host gives a seat kSeatArrivalTime to come, so the notice may take that long; the extra
    // 1 is slack.
    WaitForText("A friend's connection dropped. The room is open again.",
                MultiPlayerManager::kSeatArrivalTime + 1);
    // The seat may come free later than the notice appears. Device 3 must not join before then, or
    // it could find the room full.
    WaitUntil(
        [&] {
            const std::vector<std::string> seats = TextsIn("Seats");
            return seats.size() == 2 && seats[0] != "Waiting…" && seats[1] == "Waiting…";
        },
        "the dropped friend's seat to come free");
    // Nothing is paid for a start that was given up.
    EXPECT_EQ(Coins(), kStartCoins);

    OnDevice(3);
    Join(code);
    WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
    OnDevice(1);
    Tap("Start");
    WaitForPlay();
    EXPECT_EQ(Coins(), kStartCoins - kFee);
    OnDevice(3);
    WaitForPlay();
    EXPECT_EQ(Coins(), kStartCoins - kFee);
}

// Close answers while the seats come: the player goes Home without paying, and the friend is told.
TEST_F(FriendsPlayTest, ClosingTheLobbyWhileTheMatchStartsLeavesWithoutPaying) {
    const std::string code = Host(PlayMode::TwoPlayer);
    OnDevice(2);
    Join(code);
    WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
    // With the friend cut off, its seat cannot come, which holds the start open long enough for
    // Close to be tapped.
    game.SetNetwork(false);
    OnDevice(1);
    Tap("Start");
    game.Wait(1);
    Tap("FriendsLobby/Stage/Panel/Close");
    WaitForScene(Constants::HOME_SCENE);
    EXPECT_FALSE(Rooms().IsInRoom());
    EXPECT_EQ(Coins(), kStartCoins);
}

TEST_F(FriendsPlayTest, HostingGivesUpWithAMessageAfterAFewTakenCodesOrWhenTheServerRefuses) {
    constexpr const char* kGivenUp = "No room could be opened just now. Please try again in a minute.";
    Tap("Modes/Friends");
    auto& handler = Find<FriendsMatchMakingHandler>(Constants::HOME_SCENE);
    // The failures are handed to the handler directly, so the client is disconnected first and no
    // real room can open in between.
    Rooms().Disconnect();
    // One call fewer than the limit: up to here a taken code must not yet bring the message. The
    // next call reaches kMostTakenCodes.
    for (int taken = 1; taken < FriendsMatchMakingHandler::kMostTakenCodes; ++taken)
        handler.OnCreateRoomFailed(rooms::Result::NameInUse);
    game.Wait(1);
    EXPECT_FALSE(ShowsText(kGivenUp));
    handler.OnCreateRoomFailed(rooms::Result::NameInUse);
    WaitForText(kGivenUp);
    game.Back();

    // A device that has tried many wrong codes is refused new codes for a while, and hears so too.
    Join("0000");
    WaitForText("No room has that code. Check it and try again.");
    // Counts from 1 because the typed Join above was the first miss; together they use up the
    // misses allowed in a minute. The remaining ones go straight to the room client, which is
    // quicker than typing.
    for (int typo = 1; typo < rooms::limits::kPerSecret.missedNamesAMinute; ++typo) {
        Rooms().JoinRoom("0000");
        game.Wait(0.1);
    }
    Tap("Host");
    WaitForText(kGivenUp);
    EXPECT_EQ(game.GetScene(), Constants::HOME_SCENE);
    EXPECT_FALSE(Rooms().IsInRoom());
    // The player is refused for now but not stuck: Host can be tapped again.
    EXPECT_TRUE(IsTappable("Host"));
}

// Runs one match for each way of leaving on the same devices, so each round has to put back the
// wallets, the scenes and the selected device.
TEST_F(FriendsPlayTest, TheLastPlayerLeftWinsByWalkover) {
    enum class Leaving { ByTheMenu, ForGood };
    for (const Leaving leaving : {Leaving::ByTheMenu, Leaving::ForGood}) {
        SCOPED_TRACE(static_cast<int>(leaving));
        Meet(PlayMode::TwoPlayer);
        OnDevice(2);
        if (leaving == Leaving::ByTheMenu) {
            LeaveByTheMenu();
            EXPECT_EQ(Coins(), kStartCoins - kFee);
        } else {
            // Ends the game without a goodbye, so the room cannot know at once that the player is
            // not coming back.
            game.Kill();
        }
        OnDevice(1);
        // The room waits a minute for a player who is only away.
        WaitForText("Your opponent left. You win!", leaving == Leaving::ForGood ? 90 : kPatience);
        WaitUntil([&] { return IsTappable("Home"); }, "the result");
        EXPECT_TRUE(ShowsText(Localization::Translate("Result You Win")));
        // 2500 - 100 + 200 = 2600: the winner gets both fees.
        EXPECT_EQ(Coins(), kStartCoins + kFee);
        Tap("Home");
        WaitForScene(Constants::HOME_SCENE);
        Wallet().SetRewardValue(kCoin, kStartCoins);
        OnDevice(2);
        // A killed device is already in `devices`, so OnDevice will not bring it Home again; it
        // has to be started and led there here.
        if (!game.IsRunning()) {
            game.Start();
            WaitForLaunch();
            WaitForScene(Constants::HOME_SCENE);
        }
        Wallet().SetRewardValue(kCoin, kStartCoins);
        // The next round's Meet hosts on the selected device, so this must be device 1 again.
        OnDevice(1);
    }
}

TEST_F(FriendsPlayTest, ALevelReachedWithFriendsIsAnnouncedOnTheWayHome) {
    Meet(PlayMode::TwoPlayer);
    OnDevice(2);
    LeaveByTheMenu();
    OnDevice(1);
    // The points are added during the match, and the level is claimed only after the return to
    // Home.
    Wallet().AddInGameXp(150);
    WaitForText("You win!");
    Tap("Home");
    WaitForScene(Constants::HOME_SCENE);
    // The tap is itself the check, as it needs the popup to be there.
    Tap("LevelPopup/Stage/Panel/Claim");
}

TEST_F(FriendsPlayTest, ATeamMateWhoLeavesLosesTheMatchForTheTeam) {
    Meet(PlayMode::Team);
    OnDevice(3);
    LeaveByTheMenu();
    // Seats 1 and 3 are partners, as are 2 and 4. With device 3 gone, device 1 loses its fee and
    // ends at 2400, while devices 2 and 4 end at 2600.
    const std::pair<int, const char*> outcomes[] = {{1, "Your partner left. Your team loses the match."},
                                                    {2, "An opponent left. Your team wins!"},
                                                    {4, "An opponent left. Your team wins!"}};
    for (const auto& [device, notice] : outcomes) {
        SCOPED_TRACE(device);
        OnDevice(device);
        WaitForText(notice);
        WaitUntil([&] { return IsTappable("Home"); }, "the result");
        EXPECT_EQ(Coins(), device == 1 ? kStartCoins - kFee : kStartCoins + kFee);
    }
}

TEST_F(FriendsPlayTest, ClosingTheLobbyLeavesForHomeWithoutReconnectingOrAnError) {
    Host(PlayMode::TwoPlayer);
    Tap("FriendsLobby/Stage/Panel/Close");
    WaitForScene(Constants::HOME_SCENE);
    // A wrong reconnection or error would show only after a while, so the checks below wait for it
    // first.
    game.Wait(kPatience);
    EXPECT_EQ(game.GetScene(), Constants::HOME_SCENE);
    EXPECT_FALSE(Rooms().IsInRoom());
    // Leaving on purpose must not be remembered as a lost connection that is to be taken up again.
    EXPECT_FALSE(Connection().GetIsPlayerReConnectingPrefs());
    for (const char* notice : {"Reconnecting", "No connection", "Connection Error", "That match has ended"})
        EXPECT_FALSE(ShowsText(notice)) << notice;
    EXPECT_EQ(Coins(), kStartCoins);
}

TEST_F(FriendsPlayTest, ADeviceThatComesBackAfterAMoveHasOnlyTheRollThatIsLeft) {
    Meet(PlayMode::TwoPlayer);
    PlayOn(1, "turn Red; roll 5 3; move 0");
    // The record in the room has to catch up with the move before it is read and before the
    // restart relies on it.
    game.Wait(1);
    // The 5 was spent on bringing the pawn out, so only the 3 may be left; a record with both dice
    // would give the player the 5 twice.
    EXPECT_THAT(PeerInput::Parse<GamePlayData>(GetRoomText(Constants::GAME_PLAY_DATA))->currentRolls,
                testing::ElementsAre(3));
    Restart();
    WaitForPlay();
    // After the restart pawn 0 stands at 0 and is offered the 3, so the turn goes on in the middle
    // of the roll.
    Play("Red 0; offers 0:3; move 0 3; Red 3");
    WaitUntilInStep(1);
}

TEST_F(FriendsPlayTest, AnUndoIsPaidForOnceAndRollsAgainOnEveryDevice) {
    Meet(PlayMode::TwoPlayer);
    const int gems = Wallet().GetRewardValue(kGem);
    // No pawn can leave its base, so the turn waits only for the undo window.
    Play("turn Red; roll 1 2");
    Tap("Reroll", 0);
    // The undo costs 2 gems, taken from the player who asked for it.
    EXPECT_EQ(Wallet().GetRewardValue(kGem), gems - 2);
    const auto& dice = InScene<DiceRoller>();
    // The list is read only when the dice are rolled and the seat's rolling display has stopped,
    // so that it holds the final values.
    WaitUntil([&] { return dice.isRolled && !ActiveSeat().GetPlayerUI()->IsRolling(); }, "the new roll");
    const std::vector<int> rolls = dice.totalRollList;
    EXPECT_EQ(ActiveSeat().GetColorId().stringId, "Red");
    // One undo a turn: after the new roll the button must not offer another.
    EXPECT_FALSE(IsTappable("Reroll"));

    OnDevice(2);
    // The test does not choose the new dice, so device 2 is compared with what device 1 got
    // instead of with fixed numbers.
    WaitUntil([&] { return InScene<DiceRoller>().totalRollList == rolls; }, "the same roll");
    EXPECT_EQ(ActiveSeat().GetColorId().stringId, "Red");
    // Device 2 began with as many gems as device 1, and another player's undo must leave them
    // alone.
    EXPECT_EQ(Wallet().GetRewardValue(kGem), gems);
}

}  // namespace
}  // namespace Zuvo::Dadova
