/*
 * Declares one object that serves four platform interfaces on a desktop. The frame rate and the
 * wish to quit are only recorded here, to be read back through the getters.
 */
#pragma once

#include "platform/preferences.h"
#include "platform/system.h"

namespace platform {

// The small things of a desktop, most of them through SDL.
class DesktopSystem : public System, public Links, public Vibration, public Clipboard {
public:
    explicit DesktopSystem(Preferences& store) : _store(store) {}
    // A copy would close the same haptic device a second time.
    DesktopSystem(const DesktopSystem&) = delete;
    ~DesktopSystem() override;

    std::string GetDeviceId() override;
    std::string GetRegion() override;
    std::string GetLanguage() override;
    std::string NewUniqueId() override;
    void KeepScreenAwake() override;
    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
    void Quit() override { _wantsToQuit = true; }
    void Open(const std::string& url) override;
    void Vibrate(std::int64_t milliseconds) override;
    void Cancel() override;
    std::string GetText() const override;
    void SetText(const std::string& text) override;

    int GetTargetFrameRate() const { return _targetFrameRate; }
    bool WantsToQuit() const { return _wantsToQuit; }

private:
    void OpenHaptic();

    // Held by reference, so the preferences must outlive this object.
    Preferences& _store;
    int _targetFrameRate = 60;
    bool _wantsToQuit = false;
    // True after the first search, whatever it found.
    bool _hasLookedForHaptic = false;
    // An SDL_Haptic, kept as void* so that this header does not need SDL's.
    void* _haptic = nullptr;
};

}  // namespace platform
