#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/input/inspector.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

using Json = nlohmann::json;

// The loopback ports that this test may listen on.
constexpr int kFirstPort = 48300, kLastPort = 48399;
// Of play, in seconds, that a step is given: the server's clock is real.
constexpr double kPatience = 30, kLongestLaunch = 60, kPollTime = 0.25;
// Rounds of taps, on both devices, in which the turns have to come round.
constexpr int kMostTries = 200;

// One copy of the game in a process of its own, driven by dadova-drive's commands as a player taps.
class GameProcess {
public:
    GameProcess(const std::string& server, const std::filesystem::path& data)
        : _process(std::vector<std::string>{DADOVA_DRIVE, "--server", server, "--data", data.string()}) {
        // A returning player, who has seen the terms, the languages and the tutorials. The store is read in
        // the first frame, which waits for these.
        Run("set CanShow 1");
        Run("set CanShowLanguageSelectionView 1");
        Run("set RunningTutorialIndexKey -1");
    }

    Json Run(const std::string& command) {
        const std::string line = _process.Ask(command);
        if (line.empty())
            throw std::runtime_error("dadova-drive ended at: " + command);
        Json answer = Json::parse(line);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << line;
        EXPECT_TRUE(answer["errors"].empty()) << command << ": " << line;
        return answer;
    }

    std::string Scene() { return Run("tree")["scene"]; }
    Json Pawns() { return Run("pawns")["pawns"]; }

    // The first visible node whose path ends so, or null.
    Json Find(std::string_view path, bool mustBeTappable = false) {
        const Json tree = Run("tree");
        for (const Json& node : tree["nodes"]) {
            if (engine::HasPathEnding(node["path"].get<std::string>(), path) &&
                (node["tappable"].get<bool>() || !mustBeTappable))
                return node;
        }
        return nullptr;
    }

    std::string TextOf(std::string_view path) {
        const Json node = Find(path);
        return node.is_null() ? "" : node["text"].get<std::string>();
    }

    void WaitUntil(const std::function<bool()>& condition, const std::string& what,
                   double patience = kPatience) {
        for (double waited = 0; !condition(); waited += kPollTime) {
            if (waited > patience)
                throw std::runtime_error("Waited in vain for " + what);
            Run(fmt::format("wait {}", kPollTime));
        }
    }
    void WaitForScene(const std::string& scene, double patience = kPatience) {
        WaitUntil([&] { return Scene() == scene; }, "the scene " + scene, patience);
    }
    void Tap(std::string_view path) {
        WaitUntil([&] { return !Find(path, true).is_null(); }, std::string(path));
        Run(fmt::format("tap {}", path));
    }
    // Taps the first such node that takes taps, at its centre.
    bool TapIfTappable(std::string_view path) {
        const Json node = Find(path, true);
        if (node.is_null())
            return false;
        const Json& rect = node["rect"];
        Run(fmt::format("tap {} {}", rect[0].get<int>() + rect[2].get<int>() / 2,
                        rect[1].get<int>() + rect[3].get<int>() / 2));
        return true;
    }

    // Ends the process at once, as a phone that kills the app.
    void Kill() { _process.Stop(SIGKILL); }

private:
    ChildProcess _process;
};

class FriendsProcessesTest : public testing::Test {
protected:
    FriendsProcessesTest() {
        for (int port = kFirstPort; port <= kLastPort && !server; ++port) {
            server.emplace(DADOVA_SERVER, fmt::format("127.0.0.1:{}", port));
            if (server->url.empty())
                server.reset();
        }
        if (!server)
            throw std::runtime_error("No port was free for the server");
    }

    std::unique_ptr<GameProcess> Launch(const TempFolder& data) {
        auto game = std::make_unique<GameProcess>(server->url, data.GetPath());
        game->WaitForScene("Home", kLongestLaunch);
        return game;
    }

    // Plays on until each device has rolled that many times, by tapping its dice when they take taps and
    // then what it is offered. Gives up when the turns stop coming.
    void PlayRolls(int rolls) {
        std::map<GameProcess*, int> left{{host.get(), rolls}, {guest.get(), rolls}};
        for (int tries = 0; left[host.get()] > 0 || left[guest.get()] > 0; ++tries) {
            if (tries == kMostTries)
                throw std::runtime_error("The turns stopped coming");
            for (auto& [game, count] : left) {
                if (game->TapIfTappable("Dice"))
                    --count;
                else if (!game->TapIfTappable("Move"))
                    game->TapIfTappable("Ring");
            }
            host->Run(fmt::format("wait {}", kPollTime));
        }
    }

    void ExpectTheSameBoard() {
        Json board;
        host->WaitUntil([&] { return (board = host->Pawns()) == guest->Pawns(); }, "the same board");
        EXPECT_EQ(board.size(), 2u);
    }

    std::optional<ServerProcess> server;
    TempFolder hostData, guestData;
    std::unique_ptr<GameProcess> host, guest;
};

TEST_F(FriendsProcessesTest, TwoGamesMeetByCodeAndPlayOnAfterOneIsKilled) {
    host = Launch(hostData);
    guest = Launch(guestData);
    host->Tap("Modes/Friends");
    host->Tap("Host");
    host->WaitForScene("OnlineGamePlay");
    std::string code;
    host->WaitUntil([&] { return (code = host->TextOf("Room/Code")).size() == 4; }, "the room code");

    guest->Tap("Modes/Friends");
    guest->Tap("Entry/Code");
    guest->Run("type " + code);
    guest->Tap("Join");
    guest->WaitForScene("OnlineGamePlay");
    host->Tap("Start");
    PlayRolls(2);
    ExpectTheSameBoard();

    guest->Kill();
    guest = std::make_unique<GameProcess>(server->url, guestData.GetPath());
    guest->WaitForScene("OnlineGamePlay", kLongestLaunch);
    ExpectTheSameBoard();
    PlayRolls(3);
    ExpectTheSameBoard();
    EXPECT_TRUE(host->Find("Hud/Menu", true).is_object());
    EXPECT_TRUE(guest->Find("Hud/Menu", true).is_object());
}

}  // namespace
