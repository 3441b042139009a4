#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/audio.h"

namespace platform {

// Sound through SDL_mixer: each effect has a channel of its own, and one piece of music streams at a time.
// Without a sound card it stays silent.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(std::filesystem::path folder);
    MixerAudio(const MixerAudio&) = delete;
    ~MixerAudio() override;

    // Throws an error that names the file when the event has none.
    AudioInstance CreateInstance(const std::string& eventName) override;
    bool IsValid(AudioInstance instance) const override;
    void Start(AudioInstance instance) override;
    void Stop(AudioInstance instance, bool fadeOut) override;
    void Release(AudioInstance instance) override;
    void SetPaused(bool paused) override;

private:
    struct Sound;

    Sound* Find(AudioInstance instance);

    std::filesystem::path _folder;
    bool _isOpen = false;
    bool _isPaused = false;
    std::map<AudioInstance, std::unique_ptr<Sound>> _sounds;
    AudioInstance _currentMusic = AudioInstance::None;
    int _lastInstance = 0;
};

}  // namespace platform
