#include <gmock/gmock.h>

#include "friends_match_test.h"
#include "match/seats/base_player_manager.h"
#include "online/room_service.h"
#include "rooms/protocol/limits.h"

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
// would, and the friend wins by walkover.
TEST_F(FriendsRejoinTest, ARefusedRejoinSaysSoWhileItTriesAgainAndNeverFreezesTheBoard) {
    Meet(PlayMode::TwoPlayer);
    OnDevice(2);
    const std::string room = Rooms().GetRoom()->name;
    Twin(game).Rejoin(room, rooms::limits::kPerSecret.rejoinsAMinute);

    WaitForText("The server cannot take you back to the match yet. Trying again…", 20);
    EXPECT_FALSE(Rooms().IsInRoom());
    WaitForText("That match has ended.", 90);
    WaitForScene(Constants::HOME_SCENE);
    EXPECT_EQ(Coins(), kStartCoins - kFee);
    OnDevice(1);
    WaitForText("You win!", 30);
}

}  // namespace
}  // namespace Zuvo::Dadova
