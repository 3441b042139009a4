#include <fmt/format.h>

#include "app/local_server.h"
#include "support/game_test.h"
#include "support/silent_listeners.h"

namespace {

using rooms::EmbeddedServer;

struct Wording {
    std::string language;
    // Filled with the first and the last port.
    std::string message;

    friend void PrintTo(const Wording& wording, std::ostream* out) { *out << wording.language; }
};

// Every port that this computer's server may take is held by a program that accepts and never answers.
class HeldPortsTest : public GameTest, public testing::WithParamInterface<Wording> {
protected:
    HeldPortsTest() : GameTest({.language = GetParam().language}) {}

    // The search runs beside the game's frames, as in the window.
    void Step() {
        server.Poll();
        game.Step();
    }

    SilentListeners held{EmbeddedServer::kPortsTried};
    // The ports are all held, so it never comes to starting a server.
    LocalServer server{"dadova-server",
                       {.host = "127.0.0.1", .port = std::to_string(held.GetFirstPort())},
                       game.GetDevice().GetRun()->GetServerGate(),
                       [this] { return game.GetWorld().GetElapsedMillis(); }};
};

TEST_P(HeldPortsTest, TheWindowDrawsAtOnceAsksEachHolderOnceAndSaysWhyThereIsOnlyPassAndPlay) {
    ASSERT_TRUE(held.AreHeld());
    SeedReturningPlayer();
    Step();
    EXPECT_FALSE(game.FindAll("Sign/Tagline").empty()) << "the first frame shows the splash";
    int frames = 1;
    for (; server.GetServer().GetState() == EmbeddedServer::State::Looking && frames < 1000; ++frames)
        Step();
    EXPECT_GT(frames, EmbeddedServer::kPortsTried * 10) << "the search never held up a frame";
    ASSERT_TRUE(server.GetServer().AreAllPortsHeld()) << server.GetServer().GetProblem();

    for (int more = 0; more < 600; ++more)
        Step();
    WaitForLaunch();
    WaitForScene("Home");
    WaitFor("NoInternetView", 10);
    const int first = held.GetFirstPort();
    EXPECT_EQ(TextOf("NoInternetView/Stage/Panel/Description"),
              fmt::format(fmt::runtime(GetParam().message), first, first + EmbeddedServer::kPortsTried - 1));
    EXPECT_FALSE(IsShown("NoInternetView/Stage/Panel/Retry")) << "asking again cannot help";
    EXPECT_THAT(held.CountCalls(), testing::Each(1)) << "none of them is asked again";

    Tap("NoInternetView/Stage/Panel/PlayOffline");
    WaitFor("OfflinePlaySelectionView");
}

INSTANTIATE_TEST_SUITE_P(
    InBothLanguages, HeldPortsTest,
    testing::Values(
        Wording{"en",
                "This computer's game server could not start: ports {} to {} are in use by other programs"},
        Wording{"es",
                "El servidor de juego de este ordenador no ha podido arrancar: los puertos {} a {} están en "
                "uso por otros programas"}),
    [](const auto& info) { return info.param.language; });

}  // namespace
