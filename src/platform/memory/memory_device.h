#pragma once

#include <memory>

#include "platform/local/local_platform.h"
#include "platform/memory/memory_hardware.h"
#include "platform/memory/memory_http.h"

namespace platform {

// A simulated device. Its public parts outlive each run of the game, as a real device's would.
class MemoryDevice {
public:
    MemoryDevice(const VirtualWorld& world, Settings settings, std::uint64_t seed);
    ~MemoryDevice();

    // Begins a run on what the storage holds.
    Platform& Launch();
    // Ends the run; whatever was not committed is lost.
    void Kill();
    // The services of the current run, or none.
    LocalPlatform* GetRun();

    MemoryStorage storage;
    MemoryClock clock;
    MemoryAudio audio;
    MemorySystem system;
    NetworkConditions network;
    bool hasAds = true;
    DependencyStatus serviceStatus = DependencyStatus::Available;
    // The JSON lines of the analytics services and the crash reporter.
    std::vector<std::string> reports;

private:
    struct Run;

    const VirtualWorld& _world;
    Settings _settings;
    std::unique_ptr<Run> _run;
};

}  // namespace platform
