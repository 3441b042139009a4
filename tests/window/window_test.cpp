#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/draw/screenshot.h"
#include "platform/desktop/sqlite_storage.h"
#include "screens/common/toast_massage_view.h"
#include "support/game_test.h"
#include "window/virtual_display.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kPixelsPerUnit = 0.5f;
const Rect kWholeScreen{{0, 0}, {1080, 1920}};

// What a part of the screen should look like. Pictures are compared coarsely, since two renderers differ
// along every edge.
struct Look {
    static constexpr int kBlock = 12;
    static constexpr double kLargestDifference = 4;

    bool Matches(const Bitmap& screen) const { return Difference(screen) < kLargestDifference; }

    double Difference(const Bitmap& screen) const {
        const Bitmap seen = screen.Resized(kWidth / kBlock, kHeight / kBlock);
        double difference = 0, blocks = 0;
        for (int y = 0; y < seen.height; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                if (!area.Contains((Vec2{x, y} + 0.5f) * (kBlock / kPixelsPerUnit)))
                    continue;
                const Bitmap::Pixel a = seen.At(x, y), b = wanted.At(x, y);
                difference += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0;
                ++blocks;
            }
        }
        return difference / blocks;
    }

    std::string name;
    Bitmap wanted;
    Rect area;
};

// Runs the real program in a real window. The driver plays the same moves beside it, and so tells where
// each control is and what the window should come to show.
class WindowTest : public GameTest {
protected:
    explicit WindowTest(const drive::DriverOptions& options = {})
        : GameTest(options), isDeveloper(options.isDeveloper) {}

    ChildProcess Launch() const {
        return ChildProcess([this] {
            setenv("DISPLAY", display.GetName().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            unsetenv("DESKTOP_SESSION");
            // The graphics drivers never free all that they allocate.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            dup2(STDOUT_FILENO, STDERR_FILENO);
            const char* developer = isDeveloper ? "--dev" : nullptr;
            execl(DADOVA_GAME, DADOVA_GAME, "--data", data.GetPath().c_str(), "--server", server.url.c_str(),
                  developer, nullptr);
        });
    }

    Look LookAfter(double seconds, std::string name, Rect area = kWholeScreen) {
        game.Wait(seconds);
        const Bitmap screen = TakeScreenshot(game.GetApp().GetRuntime(), kWidth, kHeight);
        return {std::move(name), screen.Resized(kWidth / Look::kBlock, kHeight / Look::kBlock), area};
    }

    // These two make the move in the driver, and return it for the window.
    std::string Click(std::string_view path) {
        const Vec2 point = game.FindAll(path).at(0).rect.GetCenter() * kPixelsPerUnit;
        game.Tap(path);
        return fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y);
    }
    std::string Type(const std::string& text) {
        game.Type(text);
        return fmt::format("type {}", text);
    }
    std::string Escape() {
        game.Back();
        return "key Escape";
    }

    void Expect(const std::string& move, const std::vector<Look>& looks) {
        ASSERT_FALSE(looks.front().Matches(display.Capture())) << looks.front().name << " is there already";
        ASSERT_TRUE(display.Send(move));
        for (const Look& look : looks)
            Await(look);
    }

    void Await(const Look& look) const {
        if (IsSeenWithin(60s, [&](const Bitmap& screen) { return look.Matches(screen); }))
            return;
        // DADOVA_FAILED_LOOKS=DIR keeps what the window showed and what was wanted.
        if (const char* folder = std::getenv("DADOVA_FAILED_LOOKS")) {
            engine::SavePng(display.Capture(), std::string(folder) + "/seen.png");
            engine::SavePng(look.wanted, std::string(folder) + "/wanted.png");
        }
        throw std::runtime_error("The window never showed " + look.name);
    }

    // Sends the move and waits a while for the window to look more like one than the other.
    bool AwaitCloser(const std::string& move, const Look& wanted, const Look& other) const {
        return display.Send(move) && IsSeenWithin(3s, [&](const Bitmap& screen) {
                   return wanted.Difference(screen) < other.Difference(screen);
               });
    }

    // Stores the seed where both the window's game and the test's own copy read it, and opens the window.
    ChildProcess LaunchWith(const platform::PreferenceChanges& seed) {
        platform::SqliteStorage(data / "store.sqlite").Write(seed);
        game.GetDevice().storage.Write(seed);
        game.Kill();
        game.Start();
        return Launch();
    }

    // Ends the window's game as the desktop would, and checks that it logged no error on the way out.
    static void StopCleanly(ChildProcess& program) {
        kill(program.GetId(), SIGTERM);
        for (std::string line; !(line = program.ReadLine()).empty();)
            EXPECT_THAT(line, testing::Not(testing::HasSubstr("[error]")));
        EXPECT_EQ(program.Stop(SIGTERM), EXIT_SUCCESS);
    }

    // Looks at the window until it shows what is wanted, or the time is up.
    bool IsSeenWithin(std::chrono::seconds patience,
                      const std::function<bool(const Bitmap&)>& isWanted) const {
        const auto givesUp = std::chrono::steady_clock::now() + patience;
        while (!isWanted(display.Capture())) {
            if (std::chrono::steady_clock::now() > givesUp)
                return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    bool isDeveloper;
    VirtualDisplay display{kWidth, kHeight};
    ServerProcess server{DADOVA_SERVER};
    TempFolder data;
};

TEST_F(WindowTest, RealPointerAndKeyEventsPlayTheGame) {
    // The day's gifts are used up, so that asking for one brings a toast.
    ChildProcess program = LaunchWith(
        {{"RunningTutorialIndexKey", -1}, {"CanShowLanguageSelectionView", 1}, {"CurrentRewardIndex", 6}});
    Await(LookAfter(2, "the terms"));

    std::string move = Click("Agree");
    const Look home = LookAfter(5, "Home");
    Expect(move, {home});

    move = Click("Header/Gifts");
    const Look popup = LookAfter(1, "the popup");
    Expect(move, {popup});

    move = Click("Claim/Watch");
    game.Wait(1);
    const Rect toast = Find<Zuvo::Dadova::ToastMassageView>().msgText->GetNode().GetWorldRect();
    Expect(move, {LookAfter(0, "the toast", toast), LookAfter(6, "the toast gone", toast)});

    Expect(Escape(), {home});
    game.Wait(1);
    move = Click("PassAndPlay");
    Expect(move, {LookAfter(1, "the set-up")});
    move = Click("Start");
    Expect(move, {LookAfter(0.95, "the loader"), LookAfter(3, "the board")});

    ChildProcess secondCopy = Launch();
    EXPECT_THAT(secondCopy.ReadLine(), testing::HasSubstr("--data"));

    StopCleanly(program);
    EXPECT_EQ(platform::SqliteStorage(data / "store.sqlite").Load().at("CanShow"),
              platform::PreferenceValue(1));
}

// The developer panel fixes the dice, so that the window and the driver roll alike.
class DeveloperWindowTest : public WindowTest {
protected:
    DeveloperWindowTest() : WindowTest({.isDeveloper = true}) {}
};

TEST_F(DeveloperWindowTest, ATurnIsPlayedWithRealClicks) {
    ChildProcess program =
        LaunchWith({{"RunningTutorialIndexKey", -1}, {"CanShowLanguageSelectionView", 1}, {"CanShow", 1}});
    WaitForLaunch();
    Await(LookAfter(0, "Home"));

    std::string move = Click("PassAndPlay");
    Expect(move, {LookAfter(1, "the set-up")});
    move = Click("Start");
    Expect(move, {LookAfter(4, "the board")});

    for (const auto& [field, value] : {std::pair("Die1", "4"), {"Die2", "1"}}) {
        const Rect area = game.FindAll(field).at(0).rect;
        const Look empty = LookAfter(0, std::string(field) + " empty", area);
        move = Click(field);
        const Look focused = LookAfter(0.3, std::string(field) + " focused", area);
        // A click while the board still settles can be lost, and keys typed then with it.
        for (int clicks = 1; !AwaitCloser(move, focused, empty); ++clicks)
            ASSERT_LT(clicks, 3) << "The window never focused " << field;
        move = Type(value);
        Expect(move, {LookAfter(0.5, std::string(field) + " filled", area)});
    }
    // Only the parts of the board that the turn changes, as the rest would hide the difference.
    const Rect redCorner{{560, 1100}, {520, 600}}, yellowPanel{{0, 180}, {500, 260}};
    move = Click("Panel0/Tray/Dice");
    Expect(move, {LookAfter(2, "the pawns on offer", redCorner)});
    move = Click("Red/Pawn1/Ring");
    Expect(move, {LookAfter(3, "Yellow's turn", yellowPanel), LookAfter(0, "the pawn out", redCorner)});
    EXPECT_TRUE(IsTappable("Panel2/Tray/Dice"));
    EXPECT_FALSE(IsTappable("Red/Pawn1/Ring"));
    StopCleanly(program);
}

}  // namespace
