/*
 * Runs the game's platform on simulated parts, and lets it be ended and started again on the same
 * device. What belongs to one run lives in Run: the preferences, the HTTP transfers and the
 * services. Launch builds a Run on the device's lasting parts, and Kill destroys it.
 */
#include "platform/memory/memory_device.h"

namespace platform {

// The platform refers to the preferences and the HTTP part, so it is declared after them, and is
// built last and destroyed first.
struct MemoryDevice::Run {
    explicit Run(MemoryDevice& device)
        : preferences(device.storage),
          http(device._world, device.network),
          platform(device._settings,
                   {.preferences = preferences,
                    .clock = device.clock,
                    .http = http,
                    .audio = device.audio,
                    .system = device.system,
                    .links = device.system,
                    .vibration = device.system,
                    .clipboard = device.system,
                    .notificationDisplay = device.system,
                    .reportSink = [&device](ReportStream,
                                            const std::string& line) { device.reports.push_back(line); },
                    .poll = [this, &device] { Poll(device); }}) {}

    void Poll(const MemoryDevice& device) {
        // Copied at each poll, so a change to the device's fields reaches the services at the next
        // one. Ads need both the device's stock and a network.
        platform.GetAds().SetInStock(device.hasAds && device.network.isOn);
        platform.GetServices().SetStatus(device.serviceStatus);
        http.Poll();
    }

    Preferences preferences;
    MemoryHttp http;
    LocalPlatform platform;
};

MemoryDevice::MemoryDevice(const VirtualWorld& world, Settings settings, std::uint64_t seed)
    : clock(world), system(seed), _world(world), _settings(std::move(settings)) {}

// Defined here, where Run is complete, as the unique_ptr needs that to destroy it.
MemoryDevice::~MemoryDevice() = default;

Platform& MemoryDevice::Launch() {
    // The old run must end first. Otherwise the new one would be built while the old still used
    // the same storage.
    Kill();
    _run = std::make_unique<Run>(*this);
    return _run->platform.Get();
}

void MemoryDevice::Kill() {
    // The run goes before the audio is cleared, because its services refer to that audio.
    _run.reset();
    audio = {};
    // A request to quit from the last run would otherwise still stand in the next.
    system.wantsToQuit = false;
}

LocalPlatform* MemoryDevice::GetRun() {
    return _run ? &_run->platform : nullptr;
}

}  // namespace platform
