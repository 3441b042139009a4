/*
 * Assembles the desktop's services around one data folder, with the store and the reports inside
 * it, and passes them to the local platform.
 */
#include "platform/desktop/desktop_device.h"

#include "platform/desktop/report_files.h"

namespace platform {

// One DesktopSystem fills four roles: system, links, vibration and clipboard. HTTP requests
// advance only when the platform calls poll, whose lambda holds this object's address, so the
// device must not move.
DesktopDevice::DesktopDevice(const DataFolder& dataFolder, const std::filesystem::path& audioFolder,
                             Settings settings)
    : _storage(dataFolder.GetPath() / "store.sqlite"),
      _audio(audioFolder),
      _platform(std::move(settings), {.preferences = _preferences,
                                      .clock = _clock,
                                      .http = _http,
                                      .audio = _audio,
                                      .system = _system,
                                      .links = _system,
                                      .vibration = _system,
                                      .clipboard = _system,
                                      .notificationDisplay = _notifier,
                                      .reportSink = OpenReportFiles(dataFolder.GetPath() / "reports"),
                                      .poll = [this] { _http.Poll(); }}) {}

}  // namespace platform
