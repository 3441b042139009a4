#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
};

TEST_F(SharedAddress, ANeighboursMissesStopTheNeighbourButNeverARejoinOrAHost) {
    const RoomOptions friends{.settings = {.isVisible = false, .maxPlayers = 4, .playerTtlMs = 60'000}};
    User& ann = Connect("ann");
    ann.client.CreateRoom("4321", friends);
    ASSERT_EQ(Next(ann), "joined");
    User& bob = Connect("bob");
    bob.client.JoinRoom("4321");
    ASSERT_EQ(Next(bob), "joined");
    ASSERT_EQ(Next(ann), "2 entered");
    // Bob's link drops; the server notices his silence and keeps his seat.
    bob.isFrozen = true;
    rig.Advance(12'000);
    ASSERT_EQ(Next(ann), "2 away");

    EXPECT_EQ(MissUntilStopped(Connect("eve")), limits::kPerSecret.missedNamesAMinute);
    User& cat = Connect("cat");
    cat.client.JoinRoom("4321");
    EXPECT_EQ(Next(cat), "joined") << "one device does not use up its address";
    EXPECT_EQ(Next(ann), "3 entered");

    // A second neighbour takes what is left of the address's misses.
    EXPECT_EQ(MissUntilStopped(Connect("mallory")),
              limits::kPerAddress.missedNamesAMinute - limits::kPerSecret.missedNamesAMinute);
    User& back = Connect("bob");
    back.client.RejoinRoom("4321");
    EXPECT_EQ(Next(back), "joined");
    EXPECT_EQ(Next(ann), "2 entered");
    User& dan = Connect("dan");
    dan.client.CreateRoom("5678", friends);
    EXPECT_EQ(Next(dan), "joined");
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

}  // namespace
}  // namespace rooms::test
