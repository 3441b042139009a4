// The game in a real window, played by a script: its launch, a still Home, a four-player pass-and-play
// match to the end, then trips between Home and a match. It prints a figure a line. It needs a display:
// bench/window/run.sh runs it under a virtual one, with software GL and with SDL's software renderer.
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "app/app.h"
#include "app/local_server.h"
#include "core/constants.h"
#include "engine/assets/assets.h"
#include "engine/core/scenes.h"
#include "engine/window.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/sqlite_storage.h"
#include "platform/settings.h"
#include "rooms/address.h"
#include "rooms/client/client.h"
#include "rooms/identity.h"
#include "window/figures.h"
#include "window/script.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace Constants = Zuvo::Constants;

constexpr double kFrameSeconds = 1.0 / 60;
// The game's own room server on this machine, as a player has it.
constexpr const char* kServer = "http://127.0.0.1:28510";
// No phase takes this long unless the script is stuck.
constexpr double kLongestPhaseSeconds = 1800;
constexpr double kSettleSeconds = 5, kStillSeconds = 10;
// Of the match: 90 game seconds give the slowest percent of frames plenty of samples.
constexpr int kMatchFrames = 5400;
// A match plays its 60 game frames a second as fast as the machine draws them.
constexpr int kFastFrameRate = 1000;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Past the terms, the language pick and the tutorials, as a returning player.
void SeedReturningPlayer(const std::filesystem::path& folder) {
    platform::SqliteStorage(folder / "store.sqlite")
        .Write({{"CanShow", 1}, {"CanShowLanguageSelectionView", 1}, {"RunningTutorialIndexKey", -1}});
}

enum class Phase { Launch, Settle, Still, SetUp, Match, Leave, TripIn, TripOut, Done };

class Bench {
public:
    Bench(engine::Window& window, App& app, int tripCount)
        : _window(window), _app(app), _script(app.GetRuntime(), 7), _tripCount(tripCount) {
        window.SetFrameObserver([this](const engine::FrameTimes& times) { Observe(times); });
    }

    // One turn of the window's loop; false when the bench is over.
    bool Frame(double seconds) {
        if (Since(_phaseStart) > kLongestPhaseSeconds)
            throw std::runtime_error(fmt::format("Stuck in phase {}", static_cast<int>(_phase)));
        Act();
        const std::string scene = GetScene();
        const auto start = Clock::now();
        _app.Update(_phase == Phase::Settle || _phase == Phase::Still ? seconds : kFrameSeconds);
        _step = Since(start);
        _loadedAScene = scene != GetScene();
        return _phase != Phase::Done;
    }

    void Report() const {
        fmt::print("renderer: {}\n", _window.GetRendererName());
        fmt::print("first frame after launch: {:.0f} ms\n", _firstFrame * 1000);
        fmt::print("launch to a Home that takes taps: {:.0f} ms\n", _homeReady * 1000);
        fmt::print("still Home: {} frames drawn in {:.0f} s, {:.2f} % of a core\n", _stillDraws,
                   kStillSeconds, 100 * _stillProcessor / kStillSeconds);
        fmt::print("match: {}\n", _matchEnded ? "played to the result" : "the first 90 game seconds");
        fmt::print("match, our own work (step and draw calls): {}\n", _work.Describe());
        fmt::print("match, game step alone: {}\n", _steps.Describe());
        fmt::print("match, whole frame with the renderer: {}\n", _frames.Describe());
        fmt::print("warm scene loads, the frame that builds the scene: {}\n", _loads.Describe());
        // A run of fewer than ten trips has no reading after the tenth.
        const std::string afterTen = _trips > 10 ? fmt::format("{:.0f} MiB after trip 10, ", _afterTen) : "";
        fmt::print("memory: {:.0f} MiB after the match, {}{:.0f} MiB after trip {}, peak {:.0f} MiB\n",
                   _afterMatch, afterTen, _afterAll, _trips, bench::GetPeakMebibytes());
    }

private:
    std::string GetScene() const {
        const engine::Runtime::Scope scope(_app.GetRuntime());
        return engine::Scenes::GetActiveName();
    }

    void Act() {
        switch (_phase) {
            case Phase::Launch:
                if (_script.IsSceneReady(Constants::HOME_SCENE)) {
                    _homeReady = bench::GetSecondsSinceLaunch();
                    Begin(Phase::Settle);
                }
                break;
            case Phase::Settle:
                if (Since(_phaseStart) > kSettleSeconds) {
                    _stillProcessor = -bench::GetProcessorSeconds();
                    Begin(Phase::Still);
                }
                break;
            case Phase::Still:
                if (Since(_phaseStart) > kStillSeconds) {
                    _stillProcessor += bench::GetProcessorSeconds();
                    _window.SetTargetFrameRate(kFastFrameRate);
                    Begin(Phase::SetUp);
                }
                break;
            case Phase::SetUp:
                SetUp();
                break;
            case Phase::Match:
                if ((_matchEnded = _script.IsResultShown()) || _steps.GetCount() >= kMatchFrames)
                    Begin(Phase::Leave);
                else
                    _script.PlayATurn();
                break;
            case Phase::Leave:
                if (LeaveForHome()) {
                    _afterMatch = bench::GetResidentMebibytes();
                    Begin(_tripCount > 0 ? Phase::TripIn : Phase::Done);
                }
                break;
            case Phase::TripIn:
                if (_script.IsSceneReady(Constants::OFFLINEGAMEPLAY_SCENE))
                    Begin(Phase::TripOut);
                else if (!_script.Tap("Start") && !_script.Tap("Yes"))
                    _script.Tap("PassAndPlay");
                break;
            case Phase::TripOut:
                if (LeaveForHome())
                    EndTrip();
                break;
            case Phase::Done:
                break;
        }
    }

    void SetUp() {
        if (_script.IsSceneReady(Constants::OFFLINEGAMEPLAY_SCENE))
            return Begin(Phase::Match);
        for (const char* step : {"PassAndPlay", "Players/4", "Rules/Classic", "Start"}) {
            if (_taken.contains(step) || !_script.Tap(step))
                continue;
            _taken.insert(step);
            return;
        }
    }

    // By the back key and its question, a step a frame; true once Home takes taps.
    bool LeaveForHome() {
        if (_script.IsSceneReady(Constants::HOME_SCENE))
            return true;
        if (++_waited % 30 == 0 && !_script.Tap("Choices/Yes") && !_script.Tap("Yes"))
            _script.PressBack();
        return false;
    }

    void EndTrip() {
        ++_trips;
        if (_trips == 10)
            _afterTen = bench::GetResidentMebibytes();
        if (_trips < _tripCount)
            return Begin(Phase::TripIn);
        _afterAll = bench::GetResidentMebibytes();
        Begin(Phase::Done);
    }

    void Begin(Phase phase) {
        fmt::print(stderr, "phase {} after {:.1f} s\n", static_cast<int>(phase), Since(_phaseStart));
        _phase = phase;
        _phaseStart = Clock::now();
        _waited = 0;
    }

    void Observe(const engine::FrameTimes& times) {
        if (times.isDrawn && _firstFrame == 0)
            _firstFrame = bench::GetSecondsSinceLaunch();
        if (_phase == Phase::Still && times.isDrawn)
            ++_stillDraws;
        if (_phase == Phase::Match) {
            if (_steps.GetCount() % 10'000 == 0)
                fmt::print(stderr, "match: {} frames after {:.0f} s\n", _steps.GetCount(),
                           Since(_phaseStart));
            _steps.Add(_step);
            _work.Add(_step + times.draw);
            _frames.Add(_step + times.draw + times.present);
        }
        if (_loadedAScene && (_phase == Phase::TripIn || _phase == Phase::TripOut))
            _loads.Add(_step + times.draw);
    }

    engine::Window& _window;
    App& _app;
    bench::Script _script;
    Phase _phase = Phase::Launch;
    Clock::time_point _phaseStart = Clock::now();
    std::set<std::string> _taken;
    const int _tripCount;
    int _waited = 0, _trips = 0, _stillDraws = 0;
    double _step = 0, _firstFrame = 0, _homeReady = 0, _stillProcessor = 0;
    double _afterMatch = 0, _afterTen = 0, _afterAll = 0;
    bool _loadedAScene = false, _matchEnded = false;
    bench::Samples _steps, _work, _frames, _loads;
};

void Play(int tripCount, const std::filesystem::path& folder) {
    const platform::DataFolder data(folder);
    // As the game does: the window opens first, and the server is looked for and started beside the frames.
    engine::Window window({.title = "Dadova", .icon = "dice/classic"});
    platform::Settings settings = platform::LoadSettings(engine::GetAssetPath("data/settings.json"));
    settings.serverUrl = kServer;
    platform::DesktopDevice device(data, engine::GetAssetPath("audio"), settings);
    LocalServer server(DADOVA_SERVER, rooms::ParseAddress(kServer), device.GetServerGate());
    rooms::Client client(server.CreateLink(), rooms::RealClock(),
                         rooms::LoadDeviceSecret(folder / "device.secret"));
    App app(device.GetPlatform(), client, {.seed = 7});
    Bench bench(window, app, tripCount);
    window.SetAfterFrame([&] { app.Save(); });
    window.Run(app.GetRuntime(), [&](double seconds) {
        server.Poll();
        if (server.GetServer().GetState() == rooms::EmbeddedServer::State::Unavailable)
            throw std::runtime_error(server.GetServer().GetProblem());
        return bench.Frame(seconds);
    });
    app.Quit();
    bench.Report();
}

}  // namespace

// The arguments are the number of trips between Home and a match, 50 when none is given, the data folder
// and the boot clock's reading at the launch. Without a folder, it seeds one and runs itself on it as a new
// process, so that the launch that it measures is a returning player's, whose store is there already; the
// reading is taken just before that process starts, since the kernel's own start time is only good to 10 ms.
int main(int argc, char** argv) {
    const int tripCount = argc > 1 ? std::atoi(argv[1]) : 50;
    if (argc > 2) {
        if (argc > 3)
            bench::SetLaunch(std::atof(argv[3]));
        Play(tripCount, argv[2]);
        return 0;
    }
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("dadova-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    SeedReturningPlayer(folder);
    const std::string trips = std::to_string(tripCount),
                      self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string launch = fmt::format("{:.6f}", bench::GetBootSeconds());
    const char* arguments[] = {self.c_str(), trips.c_str(), folder.c_str(), launch.c_str(), nullptr};
    pid_t child = 0;
    int status = EXIT_FAILURE;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0)
        waitpid(child, &status, 0);
    std::filesystem::remove_all(folder);
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}
