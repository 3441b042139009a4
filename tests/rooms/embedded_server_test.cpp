#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>

#include "rooms/embedded_server.h"
#include "support/silent_listeners.h"
#include "support/temp_folder.h"

namespace rooms::test {
namespace {

using Clock = std::chrono::steady_clock;

// Not a measure of speed: the fault is a silent wait of seconds for a server that cannot start.
constexpr auto kLongestStart = std::chrono::seconds(1);

// Another program on a loopback port: listening without answering as our server does, or bound without
// listening, as a client's outgoing socket is.
class HeldPort {
public:
    HeldPort(int port, bool listens) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        _held = bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                (!listens || listen(_socket, 4) == 0);
        socklen_t length = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    HeldPort(const HeldPort&) = delete;
    ~HeldPort() { close(_socket); }

    bool IsHeld() const { return _held; }
    int GetPort() const { return _port; }

private:
    int _socket;
    bool _held = false;
    int _port = 0;
};

// Runs the real server through a script that notes each start, so that the test ends what it started.
class Starts {
public:
    Starts() {
        std::ofstream(_program) << "#!/bin/sh\necho $$ >> \"$0.started\"\nexec '" DADOVA_SERVER "' \"$@\"\n";
        std::filesystem::permissions(_program, std::filesystem::perms::owner_all);
    }
    Starts(const Starts&) = delete;
    ~Starts() {
        for (const pid_t server : List())
            kill(server, SIGTERM);
    }

    const std::string& GetProgram() const { return _program; }
    std::vector<pid_t> List() const {
        std::ifstream started(_program + ".started");
        std::vector<pid_t> servers;
        for (pid_t server; started >> server;)
            servers.push_back(server);
        return servers;
    }

private:
    TempFolder _folder;
    std::string _program = _folder / "server";
};

Address OnLoopback(int port) {
    return {.host = "127.0.0.1", .port = std::to_string(port)};
}

// A port that the system hands out, held, whose next port is free: on a busy machine the ports after a
// random one can be other programs' too.
std::unique_ptr<HeldPort> HoldBeforeAFreePort(bool listens) {
    for (int tries = 0; tries < 100; ++tries) {
        auto held = std::make_unique<HeldPort>(0, listens);
        if (held->IsHeld() && HeldPort(held->GetPort() + 1, false).IsHeld())
            return held;
    }
    return nullptr;
}

class EmbeddedServerOnAHeldPort : public testing::TestWithParam<bool> {};

TEST_P(EmbeddedServerOnAHeldPort, MovesToTheNextPortAtOnceAndEveryWindowMeetsThere) {
    const std::unique_ptr<HeldPort> found = HoldBeforeAFreePort(GetParam());
    ASSERT_TRUE(found);
    const HeldPort& held = *found;
    const Starts starts;

    EmbeddedServer first(starts.GetProgram(), OnLoopback(held.GetPort()));
    const auto began = Clock::now();
    ASSERT_TRUE(first.Start()) << first.GetProblem();
    EXPECT_LT(Clock::now() - began, kLongestStart);
    EXPECT_NE(first.GetAddress().port, std::to_string(held.GetPort()));

    // A second window, given the same port, finds the same server and starts none of its own.
    EmbeddedServer second(starts.GetProgram(), OnLoopback(held.GetPort()));
    ASSERT_TRUE(second.Start()) << second.GetProblem();
    EXPECT_EQ(second.GetAddress().port, first.GetAddress().port);
    EXPECT_EQ(starts.List().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(HeldBy, EmbeddedServerOnAHeldPort, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "AListener" : "ABoundSocket"; });

// The window polls the search once a frame, on a clock that here moves only when the test says so.
TEST(EmbeddedServer, AsksEachSilentHolderOnceOverManyFramesAndSaysThatEveryPortIsHeld) {
    SilentListeners held(EmbeddedServer::kPortsTried);
    ASSERT_TRUE(held.AreHeld());
    const Starts starts;
    Millis now = 0;
    EmbeddedServer server(starts.GetProgram(), OnLoopback(held.GetFirstPort()), [&] { return now; });

    constexpr Millis kFrame = 16;
    int frames = 0;
    for (; server.GetState() == EmbeddedServer::State::Looking && frames < 1000; ++frames, now += kFrame)
        server.Poll();
    // A search that waited inside a frame would be over in the first.
    EXPECT_GT(frames, EmbeddedServer::kPortsTried * 10);
    EXPECT_EQ(server.GetState(), EmbeddedServer::State::Unavailable);
    EXPECT_TRUE(server.AreAllPortsHeld());
    EXPECT_THAT(server.GetProblem(), testing::HasSubstr(std::to_string(held.GetFirstPort())));
    EXPECT_EQ(server.GetAddress().port, std::to_string(held.GetFirstPort()));

    // A minute more of frames asks none of them again.
    for (int more = 0; more < 60'000 / kFrame; ++more, now += kFrame)
        server.Poll();
    EXPECT_THAT(held.CountCalls(), testing::Each(1));
    EXPECT_TRUE(starts.List().empty());
}

}  // namespace
}  // namespace rooms::test
