#pragma once

#include <map>
#include <vector>

#include "core/audio/sound_events.h"
#include "core/behaviour.h"

namespace Zuvo {

// Plays effects and music by kind, each behind the player's switch.
class SoundManager : public CustomBehaviour {
public:
    void Init();
    void SetDictionaryData();
    void SetMusicEventDataToDictionary();

    void PlaySfx(SFXType type);
    // For a tap whose handler may have made a sound of its own in this frame.
    void ClickUnlessSounded();
    void StopSfx(SFXType type);
    void PlayMusic(MusicType type);
    void StopMusic(MusicType type);
    // Stops every other track, and starts this one unless it is already playing. It stays the showing
    // screen's music while the music is off.
    void SwitchMusic(MusicType type);
    // For the music switch: silences every track, or plays the showing screen's music again.
    void ApplyMusicSwitch();

    bool IsMusicOn() const;
    void SetMusicOn(bool isOn);
    bool IsSFXOn() const;
    void SetSFXOn(bool isOn);

    std::vector<FmodSoundEvent> fmodSoundEventList;
    std::vector<FmodMusicEvent> fmodMusicEventList;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Positions in the two lists.
    std::map<SFXType, std::size_t> mapFmodSoundEvents;
    std::map<MusicType, std::size_t> mapFmodMusicEvents;
    MusicType _currentMusic = MusicType::None;
    MusicType _screenMusic = MusicType::None;
    std::uint64_t _lastSfxFrame = 0;
};

// The sound service of the "Loading" library, for use from any scene.
SoundManager& Sounds();

}  // namespace Zuvo
