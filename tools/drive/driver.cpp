/*
 * Runs the apps of simulated devices frame by frame on one virtual clock and one room service.
 * Step moves the clock, then each device's line, the rooms and the running apps; the input methods
 * hand over their event and then call Step, so that the app has had a frame to react. A Device
 * outlives its app: store, secret and launch count stay, while client and app last from Start to
 * Stop. _current is the device that calls go to, and _scope makes its runtime the engine's current
 * one, so the two must change together.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/scenes.h"
#include "engine/draw/screenshot.h"
#include "engine/input/input_dispatcher.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/sqlite_storage.h"
#include "rooms/config/config_texts.h"
#include "rooms/identity.h"

namespace drive {
namespace {

using namespace engine;

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kFramesPerSecond = 60;

// Takes the first output of a generator, so that neighbouring numbers give unrelated seeds and the
// same pair gives the same one again: seed 1 and number 2 start it at 1,000,005.
std::uint64_t MixSeed(std::uint64_t seed, int number) {
    return std::mt19937_64(seed * 1'000'003 + static_cast<std::uint64_t>(number))();
}

platform::Settings ReadSettings(const DriverOptions& options) {
    platform::Settings settings = platform::LoadSettings(GetAssetPath("data/settings.json"));
    settings.isDeveloper = options.isDeveloper;
    return settings;
}

}  // namespace

struct Driver::Device {
    Device(const platform::VirtualWorld& world, const DriverOptions& options, int number)
        : seed(MixSeed(options.seed, number)), hardware(world, ReadSettings(options), seed) {
        // Processes with the same seed must not be the same user to a real server.
        secret = "simulated device " + std::to_string(options.server.empty() ? seed : std::random_device()());
        hardware.system.region = options.region;
        hardware.system.language = options.language;
        if (!options.dataFolder.empty())
            OpenFolder(std::filesystem::path(options.dataFolder) / std::to_string(number));
    }

    void OpenFolder(const std::filesystem::path& path) {
        folder.emplace(path);
        secret = rooms::LoadDeviceSecret(path / "device.secret");
        hardware.storage.values = file.emplace(path / "store.sqlite").Load();
        // Points into this object, which therefore must stay where it is; _devices holds it by
        // unique_ptr.
        hardware.storage.mirror = &*file;
    }

    void FollowNetwork(const platform::VirtualWorld& world) {
        line = {.delay = hardware.network.delayMillis, .isCut = !hardware.network.isOn || !world.isServerUp};
    }

    std::uint64_t seed;
    int launches = 0;
    platform::MemoryDevice hardware;
    std::optional<platform::DataFolder> folder;
    std::optional<platform::SqliteStorage> file;
    std::string secret;
    rooms::Line line;
    std::unique_ptr<rooms::Client> client;
    // Declared last, so that it is destroyed before the client and the hardware it was built on.
    std::unique_ptr<App> app;
};

Driver::Driver(const DriverOptions& options)
    : _options(options),
      _world(static_cast<std::int64_t>(options.date.ToUnixSeconds()) * 1000),
      _rooms(
          options.server, [this] { return _world.GetUtcMillis(); }, options.seed) {
    _world.serverConfig = [this] {
        return rooms::ReadConfigTexts({GetAssetPath("config")}, _world.GetUtcMillis());
    };
    SelectDevice(1);
}

Driver::~Driver() = default;

void Driver::Step() {
    // In whole microseconds that add up to exactly a second in sixty frames.
    const std::int64_t start = _frame++ * kMicrosPerSecond / kFramesPerSecond;
    // _frame has gone up by now, so this is the difference between two rounded-down times: 16,666
    // microseconds for the first frame, then 16,667 twice, which makes 50,000 for three.
    _world.Advance(_frame * kMicrosPerSecond / kFramesPerSecond - start);
    for (const auto& [number, device] : _devices)
        device->FollowNetwork(_world);
    _rooms.Advance(kFrameSeconds);
    for (const auto& [number, device] : _devices) {
        if (!device->app)
            continue;
        device->app->Step(kFrameSeconds);
        if (device->hardware.system.wantsToQuit) {
            // Quit comes first, a call that Kill leaves out. Stop empties the device but keeps its
            // entry, so the loop can go on and Start can launch it again.
            device->app->Quit();
            Stop(*device);
        }
    }
}

void Driver::Wait(double seconds) {
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames)
        Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once after the last, so with 0 seconds it is
    // still tested once.
    for (auto frames = std::llround(seconds * kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::Skip(double seconds) {
    _world.Advance(std::llround(seconds * kMicrosPerSecond));
    for (const auto& [number, device] : _devices) {
        if (device->app)
            device->app->Skip(seconds);
    }
}

std::string Driver::GetScene() const {
    return IsRunning() ? Scenes::GetActiveName() : "";
}

std::vector<VisibleNode> Driver::GetTree() const {
    return IsRunning() ? ListVisibleNodes(GetApp().GetRuntime()) : std::vector<VisibleNode>();
}

std::vector<VisibleNode> Driver::FindAll(std::string_view path) const {
    std::vector<VisibleNode> nodes = GetTree();
    std::erase_if(nodes, [&](const VisibleNode& node) { return !HasPathEnding(node.path, path); });
    return nodes;
}

void Driver::Shot(const std::string& file) const {
    SavePng(TakeScreenshot(GetApp().GetRuntime(), _options.width, _options.height), file);
}

InputDispatcher& Driver::GetInput() const {
    if (GetApp().GetRuntime().IsPaused())
        throw DriverError("The app is paused");
    return GetApp().GetRuntime().GetInput();
}

void Driver::Tap(std::string_view path) {
    std::vector<VisibleNode> nodes = FindAll(path);
    if (nodes.empty())
        throw DriverError("No visible node ends in " + std::string(path));
    // Dropped in a second pass, so that the error tells an unreachable node from a missing one,
    // and a label that shares the ending does not make a button ambiguous.
    std::erase_if(nodes, [](const VisibleNode& node) { return !node.tappable; });
    if (nodes.empty())
        throw DriverError("A tap would not reach " + std::string(path));
    if (nodes.size() > 1)
        throw DriverError(std::string(path) + " could be " + nodes[0].path + " or " + nodes[1].path);
    Tap(nodes[0].rect.GetCenter());
}

// Within one frame, so that a moving target cannot slip away between the press and the release.
void Driver::Tap(Vec2 point) {
    GetInput().PointerDown(point);
    GetInput().PointerUp(point);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one frame, so that even a drag of 0 seconds delivers a move to its end point; 0.25
    // seconds are 15 frames.
    const auto frames = std::max(1LL, std::llround(seconds * kFramesPerSecond));
    GetInput().PointerDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        // GetInput is asked anew each time, since Step may have ended the app; it then throws, and
        // no stale reference is used.
        GetInput().PointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    GetInput().PointerUp(to);
    Step();
}

void Driver::Type(const std::string& text) {
    GetInput().TypeText(text);
    Step();
}

void Driver::PressKey(Key key) {
    GetInput().PressKey(key);
    Step();
}

void Driver::Pause() {
    GetApp().GetRuntime().Pause();
    Step();
}

void Driver::Resume() {
    GetApp().GetRuntime().Resume();
    Step();
}

std::optional<platform::PreferenceValue> Driver::Get(const std::string& key) const {
    // A run has preferences of its own, and these answer while it lasts; without one the stored
    // values do.
    if (platform::LocalPlatform* run = GetDevice().GetRun()) {
        const platform::PreferenceValue* value = run->Get().preferences.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }
    const platform::PreferenceValues& values = GetDevice().storage.values;
    return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
}

void Driver::Set(const std::string& key, const std::optional<platform::PreferenceValue>& value) {
    GetDevice().storage.Write({{key, value}});
    if (platform::LocalPlatform* run = GetDevice().GetRun())
        value ? run->Get().preferences.Set(key, *value) : run->Get().preferences.DeleteKey(key);
}

void Driver::Kill() {
    // Called only for its exception when no app runs.
    GetApp();
    Stop(*_current);
}

void Driver::Stop(Device& device) {
    // The scope refers to the current app's runtime and must go before it; when another device
    // stops, it stays.
    if (&device == _current)
        _scope.reset();
    device.app.reset();
    // The network may have been switched since the last frame, so the line is brought up to date
    // before the client goes: after a switch to off, it is cut by then.
    device.FollowNetwork(_world);
    device.client.reset();
    device.hardware.Kill();
}

void Driver::Start() {
    if (IsRunning())
        throw DriverError("The app is already running");
    // onLog is looked up at each message, so one that is set after the constructor also hears
    // device 1, which was launched within it.
    const auto log = [this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            _errors.emplace_back(message);
        if (onLog)
            onLog(level, message);
    };
    _current->client = _rooms.CreateClient(_current->line, _current->secret);
    // The client exists first because the app is given a reference to it. Counting the launches
    // gives each run of a device a seed of its own, yet the same one when the session is repeated.
    _current->app = std::make_unique<App>(_current->hardware.Launch(), *_current->client,
                                          RuntimeOptions{MixSeed(_current->seed, ++_current->launches), log});
    GetApp().GetRuntime().SetScreenSize({_options.width, _options.height});
    MakeCurrent();
}

bool Driver::IsRunning() const {
    return _current->app != nullptr;
}

void Driver::SelectDevice(int number) {
    std::unique_ptr<Device>& device = _devices[number];
    const bool isNew = !device;
    if (isNew)
        device = std::make_unique<Device>(_world, _options, number);
    _current = device.get();
    // A known device whose app was stopped stays stopped until Start.
    isNew ? Start() : MakeCurrent();
}

void Driver::MakeCurrent() {
    // Reset even when no app follows, or game code would still reach the device selected before.
    _scope.reset();
    if (IsRunning())
        _scope.emplace(GetApp().GetRuntime());
}

void Driver::SetNetwork(bool isOn) {
    // The device's line to the rooms follows in the next Step or Stop.
    GetDevice().network.isOn = isOn;
}

void Driver::SetNetworkDelay(int millis) {
    if (_rooms.IsReal())
        throw DriverError("The way to a real server cannot be delayed");
    GetDevice().network.delayMillis = millis;
}

platform::MemoryDevice& Driver::GetDevice() const {
    return _current->hardware;
}

const std::string& Driver::GetSecret() const {
    return _current->secret;
}

App& Driver::GetApp() const {
    if (!IsRunning())
        throw DriverError("The app is not running");
    return *_current->app;
}

}  // namespace drive
