/*
 * Finds sounds by kind and plays them if the player's preferences allow it. Init maps each kind to
 * its position in the event lists, and has to run before anything can be heard. For music,
 * _currentMusic is the track last started, while _screenMusic is the one the screen wants even
 * when music is off; comparing and restoring these two is how switching works.
 */
#include "core/audio/sound_manager.h"

#include "core/constants.h"
#include "core/device.h"
#include "engine/core/time.h"
#include "platform/system.h"

namespace Zuvo {
namespace {

constexpr const char* kMusicKey = "Music";
constexpr const char* kSfxKey = "SFX";

}  // namespace

void SoundManager::OnCreate() {
    Device().system.KeepScreenAwake();
    Init();
}

void SoundManager::OnStart() {
    SwitchMusic(MusicType::HomeBackground);
}

void SoundManager::Init() {
    SetDictionaryData();
    SetMusicEventDataToDictionary();
}

void SoundManager::SetDictionaryData() {
    // With two entries of the same kind the first one wins, as try_emplace leaves an existing key
    // alone. The stored positions hold only while the list keeps its order.
    for (std::size_t i = 0; i < fmodSoundEventList.size(); ++i)
        mapFmodSoundEvents.try_emplace(fmodSoundEventList[i].sfxType, i);
}

void SoundManager::SetMusicEventDataToDictionary() {
    for (std::size_t i = 0; i < fmodMusicEventList.size(); ++i)
        mapFmodMusicEvents.try_emplace(fmodMusicEventList[i].musicType, i);
}

void SoundManager::ClickUnlessSounded() {
    if (_lastSfxFrame != Time::GetFrame())
        PlaySfx(SFXType::Clicked);
}

void SoundManager::PlaySfx(SFXType type) {
    // The frame is marked before the checks, so an effect that is switched off or missing still
    // holds back the click.
    _lastSfxFrame = Time::GetFrame();
    // The contains test comes first because operator[] would add a missing kind at position 0 and
    // play the wrong event.
    if (IsSFXOn() && mapFmodSoundEvents.contains(type))
        fmodSoundEventList[mapFmodSoundEvents[type]].Play();
}

void SoundManager::StopSfx(SFXType type) {
    if (mapFmodSoundEvents.contains(type))
        fmodSoundEventList[mapFmodSoundEvents[type]].Stop();
}

void SoundManager::PlayMusic(MusicType type) {
    if (!IsMusicOn() || !mapFmodMusicEvents.contains(type))
        return;
    fmodMusicEventList[mapFmodMusicEvents[type]].Play();
    _currentMusic = type;
}

void SoundManager::StopMusic(MusicType type) {
    if (mapFmodMusicEvents.contains(type))
        fmodMusicEventList[mapFmodMusicEvents[type]].Stop();
    // A track stopped by name is also forgotten as the screen's music, so ApplyMusicSwitch does
    // not bring it back.
    if (_currentMusic == type)
        _currentMusic = MusicType::None;
    if (_screenMusic == type)
        _screenMusic = MusicType::None;
}

void SoundManager::SwitchMusic(MusicType type) {
    for (const auto& [other, position] : mapFmodMusicEvents) {
        if (other != type)
            StopMusic(other);
    }
    _screenMusic = type;
    if (_currentMusic != type)
        PlayMusic(type);
}

void SoundManager::ApplyMusicSwitch() {
    if (IsMusicOn())
        return PlayMusic(_screenMusic);
    // The events are stopped directly, because StopMusic would clear _screenMusic, which is needed
    // when the music is switched on again.
    for (const auto& [type, position] : mapFmodMusicEvents)
        fmodMusicEventList[position].Stop();
    _currentMusic = MusicType::None;
}

bool SoundManager::IsMusicOn() const {
    // A player who has never touched the switch has no stored value, which counts as on.
    return Prefs().GetInt(kMusicKey, 1) == 1;
}

// This only stores the choice. Playing tracks change when ApplyMusicSwitch is called afterwards.
void SoundManager::SetMusicOn(bool isOn) {
    Prefs().SetInt(kMusicKey, isOn);
}

bool SoundManager::IsSFXOn() const {
    return Prefs().GetInt(kSfxKey, 1) == 1;
}

void SoundManager::SetSFXOn(bool isOn) {
    Prefs().SetInt(kSfxKey, isOn);
}

SoundManager& Sounds() {
    return *CustomBehaviour::FindObjFromOtherSceneLibrary<SoundManager>(Constants::LOADING_SCENE);
}

}  // namespace Zuvo
