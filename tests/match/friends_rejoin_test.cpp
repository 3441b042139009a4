#include <gmock/gmock.h>

#include "friends_match_test.h"
#include "match/dice/dice.h"
#include "match/dice/dice_roller.h"
#include "match/match_events.h"
#include "match/seats/base_player_manager.h"
#include "online/friends/match_sync.h"
#include "online/friends/multi_player_manager.h"
#include "online/room_service.h"
#include "rooms/protocol/limits.h"
#include "screens/match/base_player_ui.h"

namespace Zuvo::Dadova {
namespace {

using FriendsRejoinTest = FriendsMatchTest;

// Another copy of a device, on the same secret, that takes the device's seat back and forth.
class Twin {
public:
    explicit Twin(drive::Driver& game)
        : _game(game), _client(game.GetRooms().CreateClient(_line, game.GetSecret())) {}

    void Rejoin(const std::string& room, int times) {
        _client->Connect();
        Until([&] { return _client->IsConnectedAndReady(); });
        for (int rejoined = 0; rejoined < times; ++rejoined) {
            _client->RejoinRoom(room);
            Until([&] { return _client->IsInRoom(); });
            _client->LeaveRoom(true);
            Until([&] { return _client->IsConnectedAndReady() && !_client->IsInRoom(); });
        }
        _client->Disconnect();
    }

private:
    void Until(const std::function<bool()>& condition) {
        ASSERT_TRUE(_game.WaitUntil([&] { return _client->Poll(), condition(); }, 10));
    }

    drive::Driver& _game;
    rooms::Line _line;
    std::unique_ptr<rooms::Client> _client;
};

// The server refuses a rejoin once the device has used up its own rejoins of the minute: the player is told
// while the game asks again, and once the seat's time is over the player has left the match, as one who quit
// would, and the friend wins by walkover: the player hears that the match went on without them.
TEST_F(FriendsRejoinTest, ARefusedRejoinSaysSoWhileItTriesAgainAndNeverFreezesTheBoard) {
    Meet(PlayMode::TwoPlayer);
    OnDevice(2);
    const std::string room = Rooms().GetRoom()->name;
    Twin(game).Rejoin(room, rooms::limits::kPerSecret.rejoinsAMinute);

    WaitForText("The server cannot take you back to the match yet. Trying again…", 20);
    EXPECT_FALSE(Rooms().IsInRoom());
    WaitForText("so the match went on without you. Your entry fee stayed in the match.", 90);
    WaitForScene(Constants::HOME_SCENE);
    EXPECT_EQ(Coins(), kStartCoins - kFee);
    OnDevice(1);
    WaitForText("You win!", 30);
}

// A roll made while the link is cut, or just before a kill, is the one that the room takes once the device is
// back: every device shows it, and neither the player nor the turn's clock gets to roll a second time.
class FriendsStepTest : public FriendsMatchTest {
protected:
    void RollWhileAway(bool isKill) {
        Meet(PlayMode::TwoPlayer);
        std::vector<std::vector<int>> seenByFriend;
        OnDevice(2);
        MatchEvents::Get().onRoll.Subscribe(
            [&](IPlayer&, const std::vector<int>& dice) { seenByFriend.push_back(dice); });
        OnDevice(1);
        Play("turn Red");
        // The link fails while the roll is on its way, before it reaches the room.
        game.SetNetworkDelay(300);
        game.Wait(1);
        const MatchSync& sync = *Find<MultiPlayerManager>().sync;
        const int step = sync.GetStep();
        ActiveSeat().GetPlayerUI()->GetDice().Roll({1, 2});
        WaitUntil([&] { return sync.GetStep() > step; }, "the roll to be sent");
        game.SetNetwork(false);
        WaitForRest();
        EXPECT_TRUE(seenByFriend.empty());
        EXPECT_EQ(InScene<DiceRoller>().totalRollList, (std::vector{1, 2}));
        game.Wait(0.2);
        game.SetNetwork(true);
        if (isKill)
            Restart();
        WaitUntil([&] { return !seenByFriend.empty(); }, "the friend to see Red's roll", 40);
        EXPECT_EQ(seenByFriend, (std::vector<std::vector<int>>{{1, 2}}));
        OnDevice(1);
        WaitForPlay();
        WaitUntil(
            [&] {
                return InScene<DiceRoller>().totalRollList == std::vector{1, 2};
            },
            "Red's roll shown again on its own device");
        OnDevice(2);
        game.Wait(3);
        EXPECT_EQ(seenByFriend.size(), 1);
        EXPECT_EQ(InScene<DiceRoller>().totalRollList, (std::vector{1, 2}));
    }
};

TEST_F(FriendsStepTest, ARollMadeWhileCutIsTheOneThatTheRoomTakes) {
    RollWhileAway(false);
}

TEST_F(FriendsStepTest, ARollMadeJustBeforeAKillIsTheOneThatTheRoomTakes) {
    RollWhileAway(true);
}

}  // namespace
}  // namespace Zuvo::Dadova
