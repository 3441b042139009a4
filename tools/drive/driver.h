#pragma once

#include <map>
#include <optional>

#include "app/app.h"
#include "core/time/date_time.h"
#include "drive/room_access.h"
#include "engine/input/handlers.h"
#include "engine/input/inspector.h"
#include "platform/memory/memory_device.h"

namespace drive {

struct DriverOptions {
    std::uint64_t seed = 1;
    // In UTC, which is also the devices' zone until their clocks are told otherwise.
    Zuvo::DateTime date{2027, 3, 1, 9};
    // Of the screen, in pixels.
    int width = 540;
    int height = 960;
    bool isDeveloper = false;
    // What every device's system locale names, such as "es" and "MX"; empty for none.
    std::string language;
    std::string region;
    // A real server for the rooms, in place of the one in memory. Frames then take their real time.
    std::string server;
    // Keeps the devices' stores and secrets here, so that they outlive the process.
    std::string dataFolder;
};

// What was asked cannot be done, and nothing has changed.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The real game without a window: any number of simulated devices on one virtual clock.
// The current device's app is also the engine's current one, so game code can be called directly.
// For that reason a process uses one driver at a time.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Device 1 is launched at once, but reads its store only in its first frame.
    explicit Driver(const DriverOptions& options = {});
    Driver(const Driver&) = delete;
    ~Driver();

    // Time, on every device.
    void Step();
    void Wait(double seconds);
    // Runs frames until the condition holds; false when it still does not after that long.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void Skip(double seconds);

    // The screen. A path is any ending of a node's path, in whole names.
    std::string GetScene() const;
    std::vector<engine::VisibleNode> GetTree() const;
    std::vector<engine::VisibleNode> FindAll(std::string_view path) const;
    void Shot(const std::string& file) const;

    // Input, in canvas units. Each runs the frames that it takes.
    void Tap(std::string_view path);
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.25);
    void Type(const std::string& text);
    void PressKey(engine::Key key);
    void Back() { PressKey(engine::Key::Back); }
    void Pause();
    void Resume();

    // The store, whether or not the app runs. Setting none deletes the key.
    std::optional<platform::PreferenceValue> Get(const std::string& key) const;
    void Set(const std::string& key, const std::optional<platform::PreferenceValue>& value);

    void Kill();
    void Start();
    bool IsRunning() const;
    // Launches the device on first use.
    void SelectDevice(int number);
    void SetNetwork(bool isOn);
    void SetNetworkDelay(int millis);

    platform::VirtualWorld& GetWorld() { return _world; }
    platform::MemoryDevice& GetDevice() const;
    // What the current device proves itself with to the room service.
    const std::string& GetSecret() const;
    App& GetApp() const;
    RoomAccess& GetRooms() { return _rooms; }

    // What any device has logged as errors since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    // Also sees every other line.
    std::function<void(engine::LogLevel, std::string_view)> onLog;

private:
    struct Device;

    void Stop(Device& device);
    void MakeCurrent();
    engine::InputDispatcher& GetInput() const;

    DriverOptions _options;
    std::vector<std::string> _errors;
    platform::VirtualWorld _world;
    RoomAccess _rooms;
    std::int64_t _frame = 0;
    std::map<int, std::unique_ptr<Device>> _devices;
    Device* _current = nullptr;
    std::optional<engine::Runtime::Scope> _scope;
};

}  // namespace drive
