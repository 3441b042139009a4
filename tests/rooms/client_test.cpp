/*
 * Plays whole scenarios with real clients against the service: entering rooms, shared properties,
 * calls and events, loss and return of a player, identity and the shared clock. Each RoomClient
 * test runs once over memory and once over WebSocket and must give the same logs on both. Tests
 * act through a User's client, let the Rig settle or advance its clock, and compare what Heard
 * returns, which is what that user was told since the last time it was asked. The last test uses
 * only the memory line, whose delay and cuts it can set.
 */
#include <gmock/gmock.h>

#include "rooms/identity.h"
#include "rooms/rig.h"

namespace rooms::test {
namespace {

using testing::Contains;

// A lost player's seat lasts 20 seconds and a room without active players 10; the waits below are
// built on these two numbers.
const RoomOptions kMatch{.settings = {.playerTtlMs = 20'000, .emptyRoomTtlMs = 10'000},
                         .publishUserIds = true};

class RoomClient : public testing::TestWithParam<Wire> {
protected:
    // The request is an argument, so it has already been made when the body runs; wasSent is its
    // result. The user whose log is returned need not be the one who made the request.
    Log Try(User& user, bool wasSent) {
        EXPECT_TRUE(wasSent);
        rig.Settle();
        return user.Heard();
    }

    Rig rig{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, RoomClient, testing::Values(Wire::Memory, Wire::WebSocket), [](const auto& info) {
    return info.param == Wire::Memory ? "Memory" : "WebSocket";
});

TEST_P(RoomClient, EachWayOfFailingToEnterHasItsOwnCode) {
    rig.Gather("full", {.settings = {.maxPlayers = 1}}, {"ann"});
    rig.Gather("open", {}, {"bob"});
    rig.Gather("shut", {}, {"cat"})[0]->client.ChangeRoomSettings({.isOpen = false});
    User& dan = rig.Connect("dan");

    EXPECT_EQ(Try(dan, dan.client.JoinRoom("none")), Log{"join failed 32758"});
    // Dan never had a seat in this room, which gives another code than a room that does not exist.
    EXPECT_EQ(Try(dan, dan.client.RejoinRoom("open")), Log{"join failed 32748"});
    EXPECT_EQ(Try(dan, dan.client.CreateRoom("open", {})), Log{"create failed 10"});
    EXPECT_EQ(Try(dan, dan.client.JoinRoom("full")), Log{"join failed 11"});
    EXPECT_EQ(Try(dan, dan.client.JoinRoom("shut")), Log{"join failed 12"});
    EXPECT_EQ(Try(dan, dan.client.JoinRoom("open")), Log{"joined"});
    EXPECT_EQ(dan.client.GetRoom()->players[0].userId, "") << "this room does not publish user ids";
}

TEST_P(RoomClient, RandomJoinTakesOnlyAListedRoomThatMatches) {
    const RoomOptions wanted{
        .properties = {{"C0", 1}, {"C1", 4}}, .lobby = "hall", .lobbyProperties = {"C0", "C1"}};
    // Each entry spoils one condition of the search. Dropping the last lobby property leaves C1 at
    // 4 in the room but no longer listed for the lobby, so a filter on it must not match.
    const std::function<void(RoomOptions&)> flaws[] = {
        [](RoomOptions& room) { room.properties["C1"] = 3; },
        [](RoomOptions& room) { room.lobbyProperties.pop_back(); },
        [](RoomOptions& room) { room.lobby = "attic"; },
        [](RoomOptions& room) { room.settings.maxPlayers = 2; },
        [](RoomOptions& room) { room.settings.isVisible = false; },
        [](RoomOptions& room) { room.settings.isOpen = false; },
    };
    for (const auto& flaw : flaws) {
        RoomOptions options = wanted;
        flaw(options);
        rig.Gather("", options, {"host"});
    }
    User& ann = rig.Connect("ann");
    const auto search = [&](const char* filter) {
        return Try(ann, ann.client.JoinRandomRoom("hall", filter, 4));
    };

    EXPECT_EQ(search("C0 = 1 AND C1 = 4"), Log{"random failed 13"});
    // The matching room is there before the bad filters are tried, so code 7 must come from the
    // filter and not from a lack of rooms.
    rig.Gather("good", wanted, {"host"});
    for (const char* filter : {"C0 = 1 OR C1 = 4", "C0 = 1; DROP TABLE rooms", "C0 = '1'", "C0 = 1 AND",
                               "1 = 1", "C0 > 0", "C0 = 99999999999999999999"})
        EXPECT_EQ(search(filter), Log{"random failed 7"}) << filter;
    ASSERT_EQ(search("C0 = 1 AND C1 = 4"), Log{"joined"});
    EXPECT_EQ(ann.client.GetRoom()->name, "good");
}

TEST_P(RoomClient, OwnWritesAreReadableAtOnceAndRacingWritesEndTheSameEverywhere) {
    const auto users = rig.Gather("room", {.properties = {{"old", 1}}}, {"ann", "bob", "cat"});
    Client& ann = users[0]->client;
    Client& bob = users[1]->client;

    // An empty value removes the property, so "old" disappears.
    ann.SetRoomProperties({{"turn", "ann"}, {"old", {}}});
    bob.SetRoomProperties({{"turn", "bob"}});
    ann.SetPlayerProperties({{"seat", 2}});
    // Nothing has settled yet: Ann and Bob each see their own value for "turn" at the same moment.
    EXPECT_EQ(ann.GetRoom()->properties, (Properties{{"turn", "ann"}}));
    EXPECT_EQ(bob.GetRoomProperty("turn"), "bob");
    EXPECT_EQ(ann.GetLocalPlayer()->properties, (Properties{{"seat", 2}}));
    rig.Settle();

    User& dan = rig.Connect("dan");
    Try(dan, dan.client.JoinRoom("room"));
    // Dan joins after the race, so his copy comes from the service. Which write won is left open;
    // all copies only have to agree with his.
    const Room& truth = *dan.client.GetRoom();
    EXPECT_EQ(truth.properties.size(), 1u);
    for (const User* user : users) {
        EXPECT_EQ(user->client.GetRoom()->properties, truth.properties);
        EXPECT_EQ(user->client.GetRoom()->players[0].properties, (Properties{{"seat", 2}}));
    }
}

TEST_P(RoomClient, CallsRunHereAtOnceAndReachTheOthersInOrder) {
    const auto users = rig.Gather("room", {}, {"ann", "bob"});
    User &ann = *users[0], &bob = *users[1];

    const ObjectId seat = bob.client.CreateObject("Seat");
    bob.client.Call(seat, "Roll", {3, "x"});
    bob.client.RaiseEvent(7, 1, Receivers::Others);
    bob.client.Call(seat, "Move");
    bob.client.RaiseEvent(3, Value::List{42}, Receivers::All);
    // Before anything settles, Bob's own calls have run but his events have not, not even the one
    // meant for all.
    EXPECT_EQ(bob.Heard(), (Log{"created 2001 Seat", "2 called 2001.Roll[3 x]", "2 called 2001.Move[]"}));
    rig.Settle();
    // Event 3 comes back by way of the service; event 7 went to the others only and never does.
    EXPECT_EQ(bob.Heard(), Log{"2 raised 3 [42]"});
    EXPECT_EQ(ann.Heard(), (Log{"created 2001 Seat", "2 called 2001.Roll[3 x]", "2 raised 7 1",
                                "2 called 2001.Move[]", "2 raised 3 [42]"}));

    // Ann joined first, so her object is 1001, below Bob's 2001.
    EXPECT_LT(ann.client.CreateObject("Seat"), seat) << "ids grow with the join order";
    // Ann does not control Bob's seat. The call is turned down on her side, and her log below
    // shows no trace of it.
    EXPECT_FALSE(ann.client.Call(seat, "Roll"));
    bob.client.DestroyOwnObjects();
    rig.Settle();
    EXPECT_EQ(ann.Heard(), (Log{"created 1001 Seat", "destroyed 2001"}));
}

TEST_P(RoomClient, ControlPassesToOnePresentClientAndComesBackWithTheRoomIntact) {
    const auto users = rig.Gather("room", kMatch, {"ann", "bob", "cat"});
    User &ann = *users[0], &bob = *users[1], &cat = *users[2];
    const ObjectId seat = ann.client.CreateObject("Seat");
    ann.client.SetPlayerProperties({{"seat", 0}});
    // Closed to newcomers, yet Ann's rejoin further down must still succeed.
    ann.client.ChangeRoomSettings({.isOpen = false});
    // Disconnecting is not leaving: her seat, properties and object stay for the time to live, and
    // control of the object moves to Bob.
    ann.client.Disconnect();
    rig.Until([&] { return bob.client.Controls(seat); });
    rig.Settle();
    EXPECT_EQ(ann.Heard().back(), "disconnected by client");
    EXPECT_EQ(cat.Heard(), (Log{"created 1001 Seat", "1 away"}));
    EXPECT_FALSE(cat.client.Controls(seat));
    EXPECT_TRUE(bob.client.IsMasterClient());

    bob.client.SetRoomProperties({{kSceneProperty, "Match"}});
    EXPECT_THAT(Try(cat, bob.client.Call(seat, "Roll")), Contains("2 called 1001.Roll[]"));

    // Bob has not heard yet that Ann is back, so his call must reach nobody.
    bob.isFrozen = true;
    ann.client.SetAutomaticSceneLoading(true);
    // The order matters: the scene is loaded first, then the objects are created, and only then is
    // the join reported.
    EXPECT_EQ(Try(ann, ann.client.ReconnectAndRejoin()), (Log{"scene Match", "created 1001 Seat", "joined"}));
    // Bob still believes that he controls the seat, so the call is sent and the service has to
    // refuse it. Cat's log below must not contain it.
    bob.client.Call(seat, "Late");
    bob.isFrozen = false;
    rig.Settle();
    EXPECT_EQ(bob.Heard().back(), "call refused");
    EXPECT_EQ(cat.Heard(), Log{"1 entered"});
    EXPECT_TRUE(ann.client.Controls(seat));
    EXPECT_FALSE(bob.client.Controls(seat));
    EXPECT_EQ(ann.client.GetLocalPlayer()->properties, (Properties{{"seat", 0}}));
}

TEST_P(RoomClient, ASilentPlayerIsAwayWithinTenSecondsAndGoneAfterTheTimeToLive) {
    const auto users = rig.Gather("room", kMatch, {"ann", "bob"});
    User &ann = *users[0], &bob = *users[1];
    Try(ann, bob.client.CreateObject("Seat"));

    bob.isFrozen = true;
    rig.Advance(10'000);
    EXPECT_EQ(ann.Heard(), Log{"2 away"});
    // 28 seconds of silence in all. Since Bob is still counted with a time to live of 20, he
    // cannot have been marked away before second 8.
    rig.Advance(18'000);
    EXPECT_EQ(ann.client.GetRoom()->GetPlayerCount(), 2);
    // At 30 seconds the latest permitted moment, 10 plus 20, has come, and his object goes with
    // him.
    rig.Advance(2000);
    EXPECT_EQ(ann.Heard(), (Log{"destroyed 2001", "2 gone"}));

    bob.isFrozen = false;
    rig.Settle();
    EXPECT_THAT(Try(bob, bob.client.ReconnectAndRejoin()), Contains("join failed 32748"));
}

TEST_P(RoomClient, ARoomOfInactivePlayersIsEmptyAndLastsItsTimeToLive) {
    RoomOptions options = kMatch;
    // With seats that never expire, only the time to live of the empty room can end it.
    options.settings.playerTtlMs = kKeepPlayerForever;
    const auto users = rig.Gather("room", options, {"ann", "bob"});
    User &ann = *users[0], &bob = *users[1];

    // False gives up the seat at once; true, in the next line, keeps it for a rejoin.
    EXPECT_EQ(Try(ann, bob.client.LeaveRoom(false)), Log{"2 gone"});
    EXPECT_EQ(Try(ann, ann.client.LeaveRoom(true)), Log{"left"});
    rig.Advance(9000);
    EXPECT_EQ(Try(ann, ann.client.RejoinRoom("room")), Log{"joined"});
    EXPECT_TRUE(ann.client.IsMasterClient());
    Try(ann, ann.client.LeaveRoom(true));
    // The 10 seconds count from Ann's second departure. The code is now that of a missing room,
    // not of a missing seat.
    rig.Advance(10'000);
    EXPECT_EQ(Try(ann, ann.client.RejoinRoom("room")), Log{"join failed 32758"});
}

TEST_P(RoomClient, OnlyTheSecretClaimsASeatAndItDoesSoEvenFromAHungConnection) {
    const auto users = rig.Gather("room", kMatch, {"ann", "bob"});
    const std::string annsId = users[1]->client.GetRoom()->players[0].userId;
    ASSERT_EQ(annsId, users[0]->client.GetUserId());

    // Added without connecting, because the claimed id has to be set before the greeting.
    User& thief = rig.Add("thief");
    thief.client.SetUserId(annsId);
    EXPECT_EQ(Try(thief, thief.client.Connect()), (Log{"refused 3", "disconnected refused"}));

    // The same name gives the same secret, while Ann's first client is still connected.
    User& restarted = rig.Connect("ann");
    EXPECT_EQ(Try(restarted, restarted.client.FindUser(annsId)), Log{"found in 'room'"});
    EXPECT_EQ(Try(restarted, restarted.client.FindUser("nobody")), Log{"not found"});
    EXPECT_EQ(Try(restarted, restarted.client.RejoinRoom("room")), Log{"joined"});
    EXPECT_TRUE(users[0]->client.IsDisconnected());
    // Bob hears only that Ann entered: the takeover does not first report her as away.
    EXPECT_EQ(users[1]->Heard(), Log{"1 entered"});
}

TEST_P(RoomClient, TheSharedClockIsTheServicesWhateverTheDevicesSay) {
    User& ann = rig.Connect("ann");
    ann.client.Disconnect();
    // The clock has to keep running while she is offline. GetTime is in seconds, rig.now in
    // milliseconds.
    rig.Advance(3000);
    EXPECT_DOUBLE_EQ(ann.client.GetTime(), rig.now / 1000.0);
    EXPECT_DOUBLE_EQ(rig.Connect("zed").client.GetTime(), rig.now / 1000.0);
}

TEST(MemoryLine, DelaysCutsAndSilencesAreFeltAsOnARealNetwork) {
    Rig rig(Wire::Memory);
    User& ann = *rig.Gather("room", kMatch, {"ann"})[0];
    // Moves in steps of 10 ms so that delayed messages arrive close to their time.
    const auto run = [&](Millis time) {
        for (const Millis end = rig.now + time; rig.now < end; rig.now += 10)
            rig.Step();
    };

    rig.line.delay = 200;
    run(3000);
    // 200 ms each way.
    EXPECT_EQ(ann.client.GetPing(), 400);
    // Allows for one step of 10 ms and a little rounding.
    EXPECT_NEAR(ann.client.GetTime(), rig.now / 1000.0, 0.011);

    ann.client.SetRoomProperties({{"lost", 1}});
    // The write is still under way when the line is cut, so it never arrives. After the rejoin Ann
    // must hold the service's state and not her own unsent value.
    rig.line.isCut = true;
    run(100);
    EXPECT_EQ(ann.Heard(), Log{"disconnected broken"});
    rig.line.isCut = false;
    ann.client.ReconnectAndRejoin();
    run(1000);
    EXPECT_EQ(ann.Heard(), Log{"joined"});
    EXPECT_TRUE(ann.client.GetRoomProperty("lost").IsNull());

    // The line is not cut, but nothing sent now can arrive within the 10 seconds, so the client
    // has to notice the silence by itself.
    rig.line.delay = 60'000;
    run(10'000);
    EXPECT_EQ(ann.Heard(), Log{"disconnected timed out"});
}

}  // namespace
}  // namespace rooms::test
