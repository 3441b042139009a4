#pragma once

#include <string>

namespace platform {

// A handle on one playable copy of an event.
enum class AudioInstance { None = 0 };

// Plays events, named after their files below assets/audio: "sfx/clicked", "music/home_background".
// Music loops. An operation on an invalid instance does nothing.
class Audio {
public:
    virtual ~Audio() = default;
    virtual AudioInstance CreateInstance(const std::string& eventName) = 0;
    virtual bool IsValid(AudioInstance instance) const = 0;
    // Plays from the beginning, also when already playing.
    virtual void Start(AudioInstance instance) = 0;
    virtual void Stop(AudioInstance instance, bool fadeOut) = 0;
    virtual void Release(AudioInstance instance) = 0;
    // Holds everything while the app is in the background.
    virtual void SetPaused(bool paused) = 0;
};

inline bool IsMusicEvent(const std::string& eventName) {
    return eventName.starts_with("music/");
}

}  // namespace platform
