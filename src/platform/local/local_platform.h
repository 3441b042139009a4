/*
 * Ties the hardware of a device to the services built on it, and hands both to the game as one
 * Platform. The services share one call queue for their callbacks, one report writer and one
 * settings object. The getters give the owner of the run the concrete services, so that it can
 * steer them in ways that the game's interfaces do not offer.
 */
#pragma once

#include "platform/local/house_ads.h"
#include "platform/local/http_remote_config.h"
#include "platform/local/notification_schedule.h"
#include "platform/local/reports.h"
#include "platform/local/server_gate.h"
#include "platform/local/small_services.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace platform {

// What differs between a desktop and a simulated device.
struct Hardware {
    // These are references, so whoever fills this in must keep the parts alive for longer than the
    // LocalPlatform.
    Preferences& preferences;
    Clock& clock;
    Http& http;
    Audio& audio;
    System& system;
    Links& links;
    Vibration& vibration;
    Clipboard& clipboard;
    NotificationDisplay& notificationDisplay;
    ReportWriter::Sink reportSink;
    // Advances the HTTP requests.
    std::function<void()> poll;
};

// The whole platform for one run: the hardware, and the services that we build on it ourselves.
class LocalPlatform {
public:
    LocalPlatform(Settings settings, Hardware hardware);
    // Members refer to one another and the poll function captures this, so a copy would still
    // point into the first object.
    LocalPlatform(const LocalPlatform&) = delete;

    Platform& Get() { return _platform; }
    BuiltInServices& GetServices() { return _services; }
    HouseAds& GetAds() { return _ads; }
    LocalPush& GetPush() { return _push; }
    NotificationSchedule& GetNotifications() { return _notifications; }
    ServerGate& GetServerGate() { return _serverGate; }

private:
    void Poll();

    // Members are built in the order declared here, and the initializers below read the ones above
    // them. Moving a service above the queue, the writer or the gate that it takes would hand it
    // something not yet built.
    Settings _settings;
    Hardware _hardware;
    CallQueue _calls;
    ReportWriter _reports{_hardware.clock, _hardware.reportSink};
    ServerGate _serverGate{_hardware.http, _settings.serverUrl};
    // The address starts with the one that the gate is given, so the gate moves this request too
    // when the server is found elsewhere.
    HttpRemoteConfig _remoteConfig{_serverGate, _hardware.clock, _calls, _settings.serverUrl + "/config"};
    HouseAds _ads{_calls};
    ReportedSessionAnalytics _sessionAnalytics{_reports};
    ReportedEventAnalytics _eventAnalytics{_reports};
    ReportedDesignAnalytics _designAnalytics{_reports};
    ReportedCrashes _crashes{_reports};
    BuiltInServices _services{_calls};
    LocalPush _push{_calls, _hardware.system};
    NotificationSchedule _notifications{_hardware.preferences, _hardware.clock,
                                        _hardware.notificationDisplay};
    ClipboardShareSheet _shareSheet{_calls, _hardware.clipboard};
    // Stays last, as it is filled from the members above.
    Platform _platform;
};

}  // namespace platform
