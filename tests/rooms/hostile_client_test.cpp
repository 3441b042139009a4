#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <filesystem>

#include "rooms/hostile_client.h"

namespace rooms::test {
namespace {

TEST_F(HostileClient, MakesNoMoreRoomsThanItsQuotaWhileAnHonestHostStillCan) {
    EXPECT_EQ(MakeRooms(Connect("eve")), limits::kPerSecret.roomsAlive);
    // A new secret for every quota's worth: then the address's own quota stops it.
    int made = limits::kPerSecret.roomsAlive;
    for (int device = 0; device < 100; ++device) {
        const int more = MakeRooms(Connect("eve" + std::to_string(device)));
        made += more;
        if (more < limits::kPerSecret.roomsAlive)
            break;
    }
    // The last device, new past its address's quota, makes only its floor.
    EXPECT_EQ(made, limits::kPerAddress.roomsAMinute + limits::kFloorPerDevice.roomsAMinute);

    User& ann = Connect("ann", "127.0.0.1");
    ann.client.CreateRoom("", kLingering);
    EXPECT_EQ(Next(ann), "joined");
}

TEST_F(HostileClient, ATryOfEveryRoomCodeIsStoppedWithinItsLimitAndNeverGetsIn) {
    User& ann = Connect("ann", "127.0.0.1");
    ann.client.CreateRoom("9998", {.settings = {.isVisible = false}});
    ASSERT_EQ(Next(ann), "joined");

    std::map<std::string, int> outcomes;
    int device = 0;
    for (int code = 1000; code <= 9998; ++device) {
        User& eve = Connect("eve" + std::to_string(device));
        // A new secret once the last is stopped: the address is stopped too.
        for (std::string heard; heard != "join failed 6" && code <= 9998; ++code) {
            eve.client.JoinRoom(std::to_string(code));
            ++outcomes[heard = Next(eve)];
        }
        if (device > 4)
            break;
    }
    EXPECT_EQ(outcomes["join failed 32758"], limits::kPerAddress.missedNamesAMinute);
    EXPECT_EQ(outcomes["joined"], 0);

    // A friend who mistypes the code a few times still gets in.
    User& bob = Connect("bob", "127.0.0.1");
    for (const char* typo : {"9989", "8998", "9999"}) {
        bob.client.JoinRoom(typo);
        EXPECT_EQ(Next(bob), "join failed 32758");
    }
    bob.client.JoinRoom("9998");
    EXPECT_EQ(Next(bob), "joined");
}

TEST_F(HostileClient, ACreationUnderACodeInUseIsAMissThatStopsTheAddressLikeAJoinsMiss) {
    User& ann = Connect("ann", "127.0.0.1");
    ann.client.CreateRoom("4321", {.settings = {.isVisible = false}});
    ASSERT_EQ(Next(ann), "joined");

    // Each new secret's creations are refused once the address has missed its fill, however few of its own
    // it has made.
    int inUse = 0;
    for (int device = 0; device < 8; ++device) {
        User& eve = Connect("eve" + std::to_string(device));
        for (std::string heard; heard != "create failed 6";) {
            eve.client.CreateRoom("4321", {});
            inUse += (heard = Next(eve)) == "create failed 10";
        }
    }
    EXPECT_EQ(inUse, limits::kPerAddress.missedNamesAMinute);
    User& mallory = Connect("mallory");
    mallory.client.JoinRoom("4321");
    EXPECT_EQ(Next(mallory), "join failed 6");
}

TEST_F(HostileClient, ASquatterHoldsOnlyAFewRoomCodes) {
    EXPECT_EQ(MakeRooms(Connect("eve"), "1000"), limits::kPerSecret.namedRooms);
    User& ann = Connect("ann", "127.0.0.1");
    ann.client.CreateRoom("2000", {.settings = {.isVisible = false}});
    EXPECT_EQ(Next(ann), "joined");
}

TEST_F(HostileClient, AJoinAndLeaveLoopCannotCloseARoom) {
    User& ann = Connect("ann", "127.0.0.1");
    ann.client.CreateRoom("pit", {.settings = {.maxPlayers = 4}});
    ASSERT_EQ(Next(ann), "joined");

    User& eve = Connect("eve");
    int joins = 0;
    for (; joins < 1000; ++joins) {
        eve.client.JoinRoom("pit");
        if (Next(eve) != "joined")
            break;
        eve.client.LeaveRoom(false);
        EXPECT_EQ(Next(eve), "left");
    }
    EXPECT_EQ(joins, limits::kPerSecret.joinsAMinute);

    User& bob = Connect("bob", "127.0.0.1");
    bob.client.JoinRoom("pit");
    EXPECT_EQ(Next(bob), "joined");
}

TEST_F(HostileClient, UnfinishedFramesHoldNoMoreThanTheirAddressMayWhileAnHonestRoomPlays) {
    // The largest request, all of it but its last byte.
    const std::string unfinished =
        Masked(kFinal | kBinary, std::string(limits::kRequestBytes - 1, 'x'), limits::kRequestBytes);
    const std::size_t fits = limits::kPerAddress.unfinishedBytes / unfinished.size();
    std::deque<HandMadeClient> eves;
    std::size_t closed = 0;
    for (std::size_t device = 0; device <= 2 * fits && closed == 0; ++device) {
        // As many connections to a secret as a device may have, since an address brings in only so many
        // new devices a minute.
        const std::string secret = SecretOf("eve" + std::to_string(device / limits::kPerSecret.connections));
        const std::string hello = Encode(request::Hello{.secret = secret});
        HandMadeClient& eve = eves.emplace_back(rig, Masked(kFinal | kBinary, hello), kAttackerAddress);
        ASSERT_TRUE(Decode(eve.Next()));
        // After a ping in the same write: its answer shows that the server has read the frame too.
        eve.Write(Masked(kFinal | kPing, "") + unfinished);
        const std::optional<Heard> pong = eve.Next();
        ASSERT_TRUE(pong);
        ASSERT_EQ(pong->opcode, kPong);
        // A goodbye would come in the same turn as the answer.
        if (eve.HasHeardAnything()) {
            closed = device + 1;
            const std::optional<Heard> goodbye = eve.Next();
            ASSERT_TRUE(goodbye);
            EXPECT_EQ(CloseCode(*goodbye), 1013);
        }
    }
    EXPECT_EQ(closed, fits + 1) << "the first connection that would pass the bound is closed";
    for (std::size_t device = 0; device + 1 < closed; ++device)
        EXPECT_FALSE(eves[device].HasHeardAnything()) << "connection " << device << " holds its frame";

    // Without a moment passing on the clock, a room is made and its players hear each other, large
    // messages too.
    User& ann = Connect("ann", "127.0.0.1");
    User& bob = Connect("bob", "127.0.0.1");
    ann.client.CreateRoom("table", {});
    ASSERT_EQ(Next(ann), "joined");
    bob.client.JoinRoom("table");
    ASSERT_EQ(Next(bob), "joined");
    EXPECT_EQ(Next(ann), "2 entered");
    const std::string large(limits::kRequestBytes / 2, 'a');
    bob.client.RaiseEvent(7, large, Receivers::Others);
    EXPECT_EQ(Next(ann), "2 raised 7 " + large);
    ann.client.RaiseEvent(8, 1, Receivers::Others);
    EXPECT_EQ(Next(bob), "1 raised 8 1");
}

TEST_F(HostileClient, SearchesThatFindNothingCountAgainstTheDeviceAndItsAddress) {
    User& ann = Connect("ann", "127.0.0.1");
    ann.client.CreateRoom("", {.settings = {.maxPlayers = 4},
                               .properties = {{"C0", 1}, {"C1", 2}},
                               .lobby = "lobby",
                               .lobbyProperties = {"C0", "C1"}});
    ASSERT_EQ(Next(ann), "joined");

    const auto searchUntilStopped = [&](User& user) {
        int searched = 0;
        for (; searched <= limits::kPerAddress.joinsAMinute; ++searched) {
            user.client.JoinRandomRoom("lobby", "C0 = 3", 4);
            if (const std::string heard = Next(user); heard != "random failed 13") {
                EXPECT_EQ(heard, "random failed 6");
                break;
            }
        }
        return searched;
    };
    EXPECT_EQ(searchUntilStopped(Connect("eve")), limits::kPerSecret.joinsAMinute);
    int searched = limits::kPerSecret.joinsAMinute;
    for (int device = 0; searched < limits::kPerAddress.joinsAMinute; ++device)
        searched += searchUntilStopped(Connect("eve" + std::to_string(device)));
    EXPECT_EQ(searched, limits::kPerAddress.joinsAMinute);

    User& bob = Connect("bob", "127.0.0.1");
    bob.client.JoinRandomRoom("lobby", "C0 = 1 AND C1 = 2", 4);
    EXPECT_EQ(Next(bob), "joined");
}

// The game shows a player's user id at a public table, and a look-up of it names the room where that
// player is.
TEST_F(HostileClient, LookUpsOfAUserAreMeteredWhileATeammateStillFindsItsLeader) {
    User& ann = Connect("ann", "127.0.0.1");
    ann.client.CreateRoom("4321", {.settings = {.isVisible = false}});
    ASSERT_EQ(Next(ann), "joined");
    const std::string annsId = ann.client.GetUserId();

    const auto findUntilStopped = [&](User& user) {
        int found = 0;
        for (; found <= limits::kPerAddress.findsAMinute; ++found) {
            user.client.FindUser(annsId);
            if (const std::string heard = Next(user); heard != "found in '4321'") {
                EXPECT_EQ(heard, "refused 6");
                break;
            }
        }
        return found;
    };
    EXPECT_EQ(findUntilStopped(Connect("eve")), limits::kPerSecret.findsAMinute);

    // A neighbour's game waiting for its team's leader asks five times a second for a minute.
    User& bob = Connect("bob");
    const Millis start = rig.now;
    for (int poll = 0; poll < 300; ++poll) {
        rig.now = start + 200 * poll;
        bob.client.FindUser(annsId);
        ASSERT_EQ(Next(bob), "found in '4321'") << "poll " << poll;
    }

    int found = limits::kPerSecret.findsAMinute + 300;
    for (int device = 0; found < limits::kPerAddress.findsAMinute; ++device)
        found += findUntilStopped(Connect("eve" + std::to_string(device)));
    EXPECT_EQ(found, limits::kPerAddress.findsAMinute);
    User& cat = Connect("cat", "127.0.0.1");
    cat.client.FindUser(annsId);
    EXPECT_EQ(Next(cat), "found in '4321'");
}

// One process plays both sides here, so the attack is made to run the server out of files, as a flood
// from outside would, by lowering the process's limit to a little above what is open.
class FileLimit {
public:
    explicit FileLimit(rlim_t spare) {
        getrlimit(RLIMIT_NOFILE, &_old);
        const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
        rlimit lowered = _old;
        lowered.rlim_cur = std::min<rlim_t>(_old.rlim_max, open + spare);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &_old); }

private:
    rlimit _old{};
};

TEST_F(HostileClient, AFloodOfSocketsThatNeverSayHelloLeavesANewcomerServedAtOnce) {
    constexpr int kFlood = 300;
    const FileLimit limit(kFlood + 100);
    std::vector<int> flood;
    const sockaddr_in server{.sin_family = AF_INET,
                             .sin_port = htons(std::stoi(rig.server->GetAddress().port)),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const sockaddr_in attacker{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(0x7f000002)}};
    for (int opened = 0; opened < kFlood; ++opened) {
        // A server that takes every socket leaves the process no file for another.
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (socket < 0)
            break;
        flood.push_back(socket);
        ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&attacker), sizeof attacker), 0);
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        rig.Step();
    }

    const Clock realTime = RealClock();
    const Millis start = realTime();
    User& ann = rig.Add("ann");
    ann.client.Connect();
    EXPECT_EQ(Next(ann), "connected");
    const Millis took = realTime() - start;
    RecordProperty("newcomer_ms", std::to_string(took));
    EXPECT_LT(took, 100);
    for (const int socket : flood)
        close(socket);
}

}  // namespace
}  // namespace rooms::test
