#pragma once

#include <string>

#include "core/audio/sound_types.h"
#include "platform/audio.h"

namespace Zuvo {

// One event of the audio engine. Every play goes through its one instance.
struct AudioEvent {
    void Play();
    void Stop();
    void Release();
    void CreateInstance();

    std::string eventName;
    bool fadeOutOnStop = false;
    platform::AudioInstance instance = platform::AudioInstance::None;
};

struct FmodSoundEvent : AudioEvent {
    SFXType sfxType = SFXType::None;
};

struct FmodMusicEvent : AudioEvent {
    MusicType musicType = MusicType::None;
};

}  // namespace Zuvo
