/*
 * Plays Ogg files through SDL_mixer. CreateInstance loads a file and hands out a number, which is
 * the key for later calls and, for an effect, also fixes its channel. Music shares SDL_mixer's
 * single music stream, so _currentMusic remembers which instance started it last. If the audio
 * device did not open, instances are still made, but Find returns null and nothing is played.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kFadeMillis = 400;
constexpr int kMusicVolume = MIX_MAX_VOLUME * 6 / 10;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// Instances count from 1 and channels from 0, so instance 3 plays on channel 2.
int ChannelOf(AudioInstance instance) {
    return static_cast<int>(instance) - 1;
}

}  // namespace

// At most one of the two is set: music for a music event, effect for any other. Both stay null
// without an audio device.
struct MixerAudio::Sound {
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> effect{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
};

MixerAudio::MixerAudio(std::filesystem::path folder) : _folder(std::move(folder)) {
    _isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (_isOpen)
        Mix_VolumeMusic(kMusicVolume);
    else
        spdlog::warn("Playing without sound: {}", Mix_GetError());
}

MixerAudio::~MixerAudio() {
    if (!_isOpen)
        return;
    Mix_HaltMusic();
    // Chunks and music must be freed while the mixer is still open, so the map is emptied here and
    // not left to its own destructor.
    _sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioInstance MixerAudio::CreateInstance(const std::string& eventName) {
    const std::filesystem::path file = _folder / (eventName + ".ogg");
    auto sound = std::make_unique<Sound>();
    if (_isOpen && IsMusicEvent(eventName))
        sound->music.reset(Mix_LoadMUS(file.c_str()));
    else if (_isOpen)
        sound->effect.reset(Mix_LoadWAV(file.c_str()));
    // With audio, a failed load is the error. Without it nothing was loaded, so only the file's
    // existence is tested.
    if (_isOpen ? !sound->music && !sound->effect : !std::filesystem::exists(file))
        throw std::runtime_error("Missing or unreadable sound: " + file.string());

    const auto instance = static_cast<AudioInstance>(++_lastInstance);
    // Makes channels 0 to _lastInstance - 1 exist. Numbers are not reused after Release, so the
    // count grows with each instance, music included.
    if (_isOpen)
        Mix_AllocateChannels(_lastInstance);
    _sounds[instance] = std::move(sound);
    return instance;
}

bool MixerAudio::IsValid(AudioInstance instance) const {
    return _sounds.contains(instance);
}

MixerAudio::Sound* MixerAudio::Find(AudioInstance instance) {
    return _isOpen && IsValid(instance) ? _sounds[instance].get() : nullptr;
}

void MixerAudio::Start(AudioInstance instance) {
    const Sound* sound = Find(instance);
    if (sound && sound->music) {
        // Playing would otherwise block until a fade-out has ended.
        Mix_HaltMusic();
        Mix_FadeInMusic(sound->music.get(), kForever, kFadeMillis);
        _currentMusic = instance;
        // Holds new music at its start if the game is paused, until SetPaused(false). An effect
        // started during a pause is dropped instead.
        SetPaused(_isPaused);
    } else if (sound && !_isPaused) {
        Mix_PlayChannel(ChannelOf(instance), sound->effect.get(), 0);
    }
}

void MixerAudio::Stop(AudioInstance instance, bool fadeOut) {
    const Sound* sound = Find(instance);
    if (sound && sound->effect)
        fadeOut ? Mix_FadeOutChannel(ChannelOf(instance), kFadeMillis) : Mix_HaltChannel(ChannelOf(instance));
    else if (sound && instance == _currentMusic)
        fadeOut ? Mix_FadeOutMusic(kFadeMillis) : Mix_HaltMusic();
}

void MixerAudio::Release(AudioInstance instance) {
    // No fade here, since the data it would play is freed next.
    Stop(instance, false);
    _sounds.erase(instance);
}

void MixerAudio::SetPaused(bool paused) {
    _isPaused = paused;
    if (!_isOpen)
        return;
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace platform
