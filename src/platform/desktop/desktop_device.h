/*
 * Owns the services of the desktop platform for as long as the game uses them, and gives access to
 * the finished platform, the store, the system and the server gate.
 */
#pragma once

#include "platform/desktop/curl_http.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_notifier.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/sqlite_storage.h"
#include "platform/desktop/system_clock.h"
#include "platform/local/local_platform.h"

namespace platform {

// The platform of a Linux desktop.
class DesktopDevice {
public:
    // Throws StorageError when the store in the folder cannot be used.
    DesktopDevice(const DataFolder& dataFolder, const std::filesystem::path& audioFolder, Settings settings);

    Platform& GetPlatform() { return _platform.Get(); }
    const SqliteStorage& GetStorage() const { return _storage; }
    const DesktopSystem& GetSystem() const { return _system; }
    ServerGate& GetServerGate() { return _platform.GetServerGate(); }

private:
    // The order of these members matters: preferences need the storage, the system needs the
    // preferences, and the platform, which uses them all, is built last and destroyed first.
    SqliteStorage _storage;
    Preferences _preferences{_storage};
    SystemClock _clock;
    CurlHttp _http;
    MixerAudio _audio;
    DesktopSystem _system{_preferences};
    DesktopNotifier _notifier;
    LocalPlatform _platform;
};

}  // namespace platform
