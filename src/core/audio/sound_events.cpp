/*
 * Plays a named event through one audio instance, which is created at the first play and again
 * whenever the engine no longer finds it valid.
 */
#include "core/audio/sound_events.h"

#include "core/device.h"

namespace Zuvo {

void AudioEvent::Play() {
    if (!Device().audio.IsValid(instance))
        CreateInstance();
    Device().audio.Start(instance);
}

void AudioEvent::Stop() {
    Device().audio.Stop(instance, fadeOutOnStop);
}

void AudioEvent::Release() {
    Device().audio.Release(instance);
    // Forgetting the handle keeps later calls from reaching the released instance.
    instance = platform::AudioInstance::None;
}

void AudioEvent::CreateInstance() {
    instance = Device().audio.CreateInstance(eventName);
}

}  // namespace Zuvo
