/*
 * Simulates storage, clock, audio and system in memory, with public fields through which the owner
 * sets conditions and reads what the game did. Time comes from the VirtualWorld and ids from a
 * seeded generator, so neither depends on the real machine. Storage and system can also pass what
 * they get to a second, outside part.
 */
#pragma once

#include <map>
#include <random>
#include <set>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/local/notification_schedule.h"
#include "platform/memory/virtual_world.h"
#include "platform/preferences.h"
#include "platform/system.h"

// The parts of a simulated device. Each records what the game asked of it, in public fields.
namespace platform {

struct MemoryStorage : PreferenceStorage {
    // Returns a copy, so changes come back to the storage only through Write.
    PreferenceValues Load() override { return values; }
    void Write(const PreferenceChanges& changes) override;

    PreferenceValues values;
    // Makes every write fail.
    bool isFull = false;
    // Also takes every write, when set.
    PreferenceStorage* mirror = nullptr;
};

// The calendar and the uptime both follow the world's time, but only the calendar can be set
// wrong. That lets a changed date be told from time that has really passed.
class MemoryClock : public Clock {
public:
    explicit MemoryClock(const VirtualWorld& world) : _world(world) {}

    // With the world at 10000 and an error of 5000, the game reads 15000. A negative error sets
    // the calendar back.
    std::int64_t GetUtcMillis() const override { return _world.GetUtcMillis() + errorMillis; }
    // Leaves out the error, so setting the calendar does not move the uptime.
    std::int64_t GetUptimeMillis() const override { return kUptimeAtStartMillis + _world.GetElapsedMillis(); }
    // With 3600 for each part, the offset is 7200 in summer, while the standard offset stays 3600.
    int GetUtcOffsetSeconds() const override { return standardOffsetSeconds + daylightSavingSeconds; }
    int GetStandardUtcOffsetSeconds() const override { return standardOffsetSeconds; }

    // How far the player has set the calendar ahead of the true time.
    std::int64_t errorMillis = 0;
    int standardOffsetSeconds = 0;
    int daylightSavingSeconds = 0;

private:
    static constexpr std::int64_t kUptimeAtStartMillis = 3'600'000;

    const VirtualWorld& _world;
};

// Plays no sound. It tracks which instances exist and which events were started, and calls on an
// instance that was released have no effect.
class MemoryAudio : public Audio {
public:
    AudioInstance CreateInstance(const std::string& eventName) override;
    bool IsValid(AudioInstance instance) const override { return instances.contains(instance); }
    void Start(AudioInstance instance) override;
    void Stop(AudioInstance instance, bool fadeOut) override;
    void Release(AudioInstance instance) override;
    void SetPaused(bool paused) override { isPaused = paused; }

    // The event name of each instance, from CreateInstance until Release.
    std::map<AudioInstance, std::string> instances;
    // The name of every event started, in order.
    std::vector<std::string> started;
    // Holds event names, not instances, and only those that IsMusicEvent accepts. Stop and Release
    // take them out.
    std::set<std::string> playingMusic;
    bool isPaused = false;

private:
    // Counts up and is not lowered by Release, so an instance number is not used twice until the
    // audio is reset.
    int _lastInstance = 0;
};

// One object fills five roles, so MemoryDevice passes the same system for the links, vibration,
// clipboard and notification display.
class MemorySystem : public System,
                     public Links,
                     public Vibration,
                     public Clipboard,
                     public NotificationDisplay {
public:
    // The device id is the first one drawn from the seed, so equal seeds give equal devices. The
    // class name in the call makes plain that no override is used during construction.
    explicit MemorySystem(std::uint64_t seed) : _random(seed), _deviceId(MemorySystem::NewUniqueId()) {}

    // Drawn once at construction, so it stays the same over all runs on this device, unlike
    // NewUniqueId.
    std::string GetDeviceId() override { return _deviceId; }
    std::string GetRegion() override { return region; }
    std::string GetLanguage() override { return language; }
    std::string NewUniqueId() override;
    void KeepScreenAwake() override { isKeptAwake = true; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    // Only records the wish. The owner has to act on it, and MemoryDevice::Kill clears it.
    void Quit() override { wantsToQuit = true; }
    void Open(const std::string& url) override { openedLinks.push_back(url); }
    void Vibrate(std::int64_t milliseconds) override { vibrations.push_back(milliseconds); }
    void Cancel() override {}
    std::string GetText() const override { return clipboard; }
    void SetText(const std::string& text) override { clipboard = text; }
    void Show(const Notification& notification) override {
        // Recorded here first, whether or not a real display is attached.
        shownNotifications.push_back(notification);
        if (alsoShownOn)
            alsoShownOn->Show(notification);
    }
    void CloseAll() override {
        // The list holds what is on display now, not a history, so closing empties it.
        shownNotifications.clear();
        if (alsoShownOn)
            alsoShownOn->CloseAll();
    }

    std::string region;
    std::string language;
    bool isKeptAwake = false;
    int targetFrameRate = 0;
    bool wantsToQuit = false;
    std::vector<std::string> openedLinks;
    std::vector<std::int64_t> vibrations;
    std::string clipboard;
    std::vector<Notification> shownNotifications;
    // A real display, such as the desktop's, that is shown the same; may be none.
    NotificationDisplay* alsoShownOn = nullptr;

private:
    // Must stay above the device id, whose initializer already draws from it.
    std::mt19937_64 _random;
    std::string _deviceId;
};

}  // namespace platform
