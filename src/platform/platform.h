#pragma once

#include <functional>

namespace platform {

class Ads;
class Audio;
class Clipboard;
class Clock;
class CrashReporter;
class DesignAnalytics;
class EventAnalytics;
class Http;
class Links;
class Notifications;
class Preferences;
class Push;
class RemoteConfig;
class Services;
class SessionAnalytics;
class ShareSheet;
class System;
class Vibration;
struct Settings;

// Everything outside the game, for one run of it. Include the header of the interface that you call.
struct Platform {
    const Settings& settings;            // settings.h
    Preferences& preferences;            // preferences.h
    Clock& clock;                        // clock.h
    Http& http;                          // http.h
    Audio& audio;                        // audio.h
    RemoteConfig& remoteConfig;          // remote_config.h
    Ads& ads;                            // ads.h
    SessionAnalytics& sessionAnalytics;  // analytics.h
    EventAnalytics& eventAnalytics;      // analytics.h
    DesignAnalytics& designAnalytics;    // analytics.h
    Services& services;                  // services.h
    CrashReporter& crashReporter;        // services.h
    Push& push;                          // services.h
    Notifications& notifications;        // notifications.h
    System& system;                      // system.h
    ShareSheet& shareSheet;              // system.h
    Links& links;                        // system.h
    Vibration& vibration;                // system.h
    Clipboard& clipboard;                // system.h

    // Delivers what has completed since the last call. The app calls it before each frame.
    std::function<void()> poll;
};

}  // namespace platform
