#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "rooms/file_limit.h"
#include "rooms/hostile_client.h"

namespace rooms::test {
namespace {

// A school, or a home behind one router: honest devices share the attacker's address.
class SharedAddress : public HostileClient {
protected:
    // Misses by name until the device is stopped, and tells how many it had.
    int MissUntilStopped(User& user) {
        for (int code = 1000;; ++code) {
            user.client.JoinRoom(std::to_string(code));
            if (const std::string heard = Next(user); heard != "join failed 32758") {
                EXPECT_EQ(heard, "join failed 6");
                return code - 1000;
            }
        }
    }

    // A room of friends, hidden, that keeps a dropped player's seat for a minute.
    static RoomOptions FriendsRoom() {
        return {.settings = {.isVisible = false, .maxPlayers = 4, .playerTtlMs = 60'000}};
    }

    // Ann hosts room 4321; Bob joins, and his link drops: the server notices his silence and keeps his seat.
    User& HostWithBobAway() {
        User& ann = Connect("ann");
        ann.client.CreateRoom("4321", FriendsRoom());
        EXPECT_EQ(Next(ann), "joined");
        User& bob = Connect("bob");
        bob.client.JoinRoom("4321");
        EXPECT_EQ(Next(bob), "joined");
        EXPECT_EQ(Next(ann), "2 entered");
        bob.isFrozen = true;
        rig.Advance(12'000);
        EXPECT_EQ(Next(ann), "2 away");
        return ann;
    }
};

TEST_F(SharedAddress, ANeighboursMissesStopTheNeighbourButNeverARejoinOrAHostBesideIt) {
    User& ann = HostWithBobAway();
    ASSERT_FALSE(HasFailure());

    EXPECT_EQ(MissUntilStopped(Connect("eve")), limits::kPerSecret.missedNamesAMinute);
    User& cat = Connect("cat");
    cat.client.JoinRoom("4321");
    EXPECT_EQ(Next(cat), "joined") << "one device does not use up its address";
    EXPECT_EQ(Next(ann), "3 entered");
    User& dan = Connect("dan");
    dan.client.CreateRoom("5678", FriendsRoom());
    EXPECT_EQ(Next(dan), "joined");

    // A second neighbour takes what is left of the address's misses.
    EXPECT_EQ(MissUntilStopped(Connect("mallory")),
              limits::kPerAddress.missedNamesAMinute - limits::kPerSecret.missedNamesAMinute);
    User& back = Connect("bob");
    back.client.RejoinRoom("4321");
    EXPECT_EQ(Next(back), "joined");
    EXPECT_EQ(Next(ann), "2 entered");
}

TEST_F(SharedAddress, SilentSocketsOfOneDeviceMakeWayForANewcomerOnTheirAddress) {
    const sockaddr_in server{.sin_family = AF_INET,
                             .sin_port = htons(std::stoi(rig.server->GetAddress().port)),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const sockaddr_in attacker{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(0x7f000002)}};
    std::vector<int> silent;
    for (int opened = 0; opened < limits::kPerAddress.unwelcomed; ++opened) {
        const int socket = silent.emplace_back(::socket(AF_INET, SOCK_STREAM, 0));
        ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&attacker), sizeof attacker), 0);
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        rig.Step();
    }

    // Each newcomer takes the place of the socket that has waited longest, and stays once it is in.
    const Clock realTime = RealClock();
    std::vector<User*> newcomers;
    for (const char* name : {"ann", "bob", "cat"}) {
        const Millis start = realTime();
        newcomers.push_back(&Connect(name));
        RecordProperty(std::string("newcomer_ms_") + name, std::to_string(realTime() - start));
    }
    newcomers[0]->client.CreateRoom("", {});
    ASSERT_EQ(Next(*newcomers[0]), "joined");
    for (const int socket : silent)
        close(socket);
}

// One machine of a school makes a secret for every connection that it may hold and fills its address: a
// player of the school whose link dropped gets back to the seat, and a newcomer gets in and plays.
TEST_F(SharedAddress, AMachineThatFillsItsAddressKeepsOutNeitherADroppedPlayerNorANewcomer) {
    RaiseOpenFileLimit();
    User& ann = HostWithBobAway();
    ASSERT_FALSE(HasFailure());

    // Ann and the machine's connections fill the address.
    std::deque<HandMadeClient> machine;
    for (int connection = 1; connection < limits::kPerAddress.connections; ++connection) {
        const int secret = connection / limits::kPerSecret.connections;
        const std::string hello = Encode(request::Hello{.secret = SecretOf("eve" + std::to_string(secret))});
        HandMadeClient& one = machine.emplace_back(rig, Masked(kFinal | kBinary, hello), kAttackerAddress);
        const std::optional<Notice> welcome = Decode(one.Next());
        ASSERT_TRUE(welcome && std::holds_alternative<notice::Welcome>(*welcome)) << connection;
    }

    User& back = Connect("bob");
    back.client.RejoinRoom("4321");
    EXPECT_EQ(Next(back), "joined");
    EXPECT_EQ(Next(ann), "2 entered");
    User& dan = Connect("dan");
    dan.client.JoinRoom("4321");
    EXPECT_EQ(Next(dan), "joined");
    EXPECT_EQ(Next(ann), "3 entered");
    int closed = 0;
    for (HandMadeClient& one : machine)
        closed += one.HasHeardAnything();
    EXPECT_EQ(closed, 2) << "each comer took the place of one of the machine's connections";
}

// The devices that came first cannot use up what their address may do: each device keeps a floor of it.
TEST_F(SharedAddress, TheFirstDevicesOfAnAddressLeaveTheOthersTheirFloor) {
    User& ann = Connect("ann", "127.0.0.1");
    ann.client.CreateRoom("4321", {.settings = {.maxPlayers = 8}});
    ASSERT_EQ(Next(ann), "joined");
    const std::string annsId = ann.client.GetUserId();
    const struct {
        const char* what;
        int deviceQuota;
        int addressQuota;
        int floor;
        std::function<void(Client&)> act;
        const char* done;
        const char* refused;
    } cases[] = {
        {"random joins that find nothing", limits::kPerSecret.joinsAMinute, limits::kPerAddress.joinsAMinute,
         limits::kFloorPerDevice.joinsAMinute, [](Client& client) { client.JoinRandomRoom("", "C0 = 1", 0); },
         "random failed 13", "random failed 6"},
        {"look-ups", limits::kPerSecret.findsAMinute, limits::kPerAddress.findsAMinute,
         limits::kFloorPerDevice.findsAMinute, [&](Client& client) { client.FindUser(annsId); },
         "found in '4321'", "refused 6"},
    };
    for (int serial = 0; const auto& [what, deviceQuota, addressQuota, floor, act, done, refused] : cases) {
        SCOPED_TRACE(what);
        for (int device = 0; device < addressQuota / deviceQuota; ++device) {
            User& eve = Connect("eve" + std::to_string(serial) + "-" + std::to_string(device));
            for (int time = 0; time < deviceQuota; ++time) {
                act(eve.client);
                ASSERT_EQ(Next(eve), done);
            }
        }
        User& cat = Connect("cat" + std::to_string(serial++));
        for (int time = 0; time < floor; ++time) {
            act(cat.client);
            ASSERT_EQ(Next(cat), done) << "a newcomer of the address still has its floor";
        }
        act(cat.client);
        EXPECT_EQ(Next(cat), refused) << "past its floor, the address's quota holds";
    }
}

// Misses by name count against an address, so they show whether the server bounds it.
TEST(UnlimitedAddress, IsAnAddressOrANetworkInAnyUsualForm) {
    const struct {
        const char* listen;
        const char* unlimited;
        bool isUnlimited;
    } cases[] = {
        {"127.0.0.1:0", "127.0.0.2", true},
        {"127.0.0.1:0", "127.0.0.0/24", true},
        {"127.0.0.1:0", "::ffff:127.0.0.2", true},
        {"127.0.0.1:0", "::ffff:127.0.0.0/120", true},
        {"127.0.0.1:0", "127.0.0.3", false},
        {"127.0.0.1:0", "127.0.1.0/24", false},
        {"[::1]:0", "::1", true},
        {"[::1]:0", "[::1]", true},
        {"[::1]:0", "::/127", true},
        {"[::1]:0", "::2", false},
    };
    for (const auto& [listen, unlimited, isUnlimited] : cases) {
        SCOPED_TRACE(unlimited);
        Rig rig(Wire::WebSocket, {.listen = ParseAddress(listen), .unlimitedAddresses = {unlimited}});
        const bool isV6 = std::string_view(listen).starts_with('[');
        int misses = 0;
        for (int device = 0; device < 3; ++device) {
            User& user = rig.Add("eve" + std::to_string(device),
                                 isV6 ? rig.CreateLink() : rig.CreateLinkFrom(kAttackerAddress));
            user.client.Connect();
            rig.Settle();
            for (int code = 1000; code < 1000 + limits::kPerSecret.missedNamesAMinute; ++code) {
                user.client.JoinRoom(std::to_string(code));
                rig.Settle();
                misses += user.Heard().back() == "join failed 32758";
            }
        }
        EXPECT_EQ(misses, isUnlimited ? 3 * limits::kPerSecret.missedNamesAMinute
                                      : limits::kPerAddress.missedNamesAMinute);
    }
    for (const char* bad :
         {"", "127.0.0.256", "127.0.0.0/33", "::1/129", "::ffff:127.0.0.0/80", "host", "1.2.3.4/"})
        EXPECT_THROW(server::Server({.listen = ParseAddress("127.0.0.1:0"), .unlimitedAddresses = {bad}}),
                     std::invalid_argument)
            << bad;
}

}  // namespace
}  // namespace rooms::test
