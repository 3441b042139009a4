/*
 * Holds the longer methods of the simulated storage, audio and system, which keep their state in
 * plain containers.
 */
#include "platform/memory/memory_hardware.h"

#include <fmt/format.h>

namespace platform {

void MemoryStorage::Write(const PreferenceChanges& changes) {
    // Checked first, so a failed write changes neither the mirror nor the values.
    if (isFull)
        throw StorageError("Your progress cannot be saved: the disk is full.");
    // The mirror goes first: if it throws, the values here stay as they were.
    if (mirror)
        mirror->Write(changes);
    for (const auto& [key, value] : changes) {
        // A change without a value deletes its key.
        if (value)
            values[key] = *value;
        else
            values.erase(key);
    }
}

AudioInstance MemoryAudio::CreateInstance(const std::string& eventName) {
    const auto instance = static_cast<AudioInstance>(++_lastInstance);
    instances[instance] = eventName;
    return instance;
}

void MemoryAudio::Start(AudioInstance instance) {
    if (!IsValid(instance))
        return;
    started.push_back(instances[instance]);
    if (IsMusicEvent(started.back()))
        playingMusic.insert(started.back());
}

void MemoryAudio::Stop(AudioInstance instance, bool) {
    if (IsValid(instance))
        playingMusic.erase(instances[instance]);
}

void MemoryAudio::Release(AudioInstance instance) {
    // Stop looks up the event name, so it must come before the erase. Releasing an unknown
    // instance does nothing.
    Stop(instance, false);
    instances.erase(instance);
}

std::string MemorySystem::NewUniqueId() {
    // Drawn on its own line because the order in which arguments are evaluated is not fixed, and
    // the same seed must give the same id. Two numbers of 16 hex digits make 32 characters.
    const std::uint64_t high = _random();
    return fmt::format("{:016x}{:016x}", high, _random());
}

}  // namespace platform
