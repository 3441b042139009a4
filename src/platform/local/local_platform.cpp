/*
 * Builds the platform that the game sees out of the given hardware and the services made in the
 * header, and drives them all with one poll. The game polls through the Platform object, whose
 * poll function leads back to Poll here. Its http is the server gate rather than the hardware's
 * own, so the game's calls can be held or moved.
 */
#include "platform/local/local_platform.h"

namespace platform {

LocalPlatform::LocalPlatform(Settings settings, Hardware hardware)
    : _settings(std::move(settings)),
      _hardware(std::move(hardware)),
      _platform{.settings = _settings,
                .preferences = _hardware.preferences,
                .clock = _hardware.clock,
                .http = _serverGate,
                .audio = _hardware.audio,
                .remoteConfig = _remoteConfig,
                .ads = _ads,
                .sessionAnalytics = _sessionAnalytics,
                .eventAnalytics = _eventAnalytics,
                .designAnalytics = _designAnalytics,
                .services = _services,
                .crashReporter = _crashes,
                .push = _push,
                .notifications = _notifications,
                .system = _hardware.system,
                .shareSheet = _shareSheet,
                .links = _hardware.links,
                .vibration = _hardware.vibration,
                .clipboard = _hardware.clipboard,
                .poll = [this] { Poll(); }} {}

// The order carries an answer through in one poll: the hardware completes HTTP responses, the gate
// copies them to its callers, and the remote config, which sends through the gate, looks after
// that. The queue is drained last, after the steps that may add to it.
void LocalPlatform::Poll() {
    _hardware.poll();
    _serverGate.Poll();
    _remoteConfig.Poll();
    _notifications.Poll();
    _calls.Drain();
}

}  // namespace platform
