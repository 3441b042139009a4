/*
 * Answers the game's small requests to a desktop, most of them through SDL: locale, links, rumble,
 * clipboard and the screen saver. The device id is made at the first request and kept in the
 * preferences, from which later requests read it. The haptic device is looked for only at the
 * first vibration, and the two fields which that search sets tell the destructor what to give
 * back.
 */
#include "platform/desktop/desktop_system.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <random>

namespace platform {
namespace {

constexpr const char* kDeviceIdKey = "platform.deviceId";
constexpr float kRumbleStrength = 0.6f;

}  // namespace

DesktopSystem::~DesktopSystem() {
    // The device is closed first, while its subsystem is still up.
    if (_haptic)
        SDL_HapticClose(static_cast<SDL_Haptic*>(_haptic));
    if (_hasLookedForHaptic)
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

std::string DesktopSystem::GetDeviceId() {
    if (_store.GetString(kDeviceIdKey).empty())
        _store.SetString(kDeviceIdKey, NewUniqueId());
    return _store.GetString(kDeviceIdKey);
}

std::string DesktopSystem::GetRegion() {
    // SDL returns one allocated list, or null, that the caller must free. An entry with a null
    // language ends it.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        // A locale may lack a country: with "en" and then "de_DE" preferred, the result is "DE".
        if (locale->country)
            return locale->country;
    }
    return "";
}

std::string DesktopSystem::GetLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "";
}

std::string DesktopSystem::NewUniqueId() {
    std::random_device entropy("/dev/urandom");
    // Each draw gives 32 bits, padded to eight hex digits, so the id always has 32 characters.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

void DesktopSystem::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void DesktopSystem::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        spdlog::warn("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopSystem::OpenHaptic() {
    // Set before the attempt, so that a desktop without a haptic device is searched once and not
    // at each vibration.
    _hasLookedForHaptic = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1)
        return;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    // A device that opens but cannot rumble is closed again. _haptic then stays null, and Vibrate
    // and Cancel do nothing.
    if (haptic && SDL_HapticRumbleInit(haptic) == 0)
        _haptic = haptic;
    else if (haptic)
        SDL_HapticClose(haptic);
}

void DesktopSystem::Vibrate(std::int64_t milliseconds) {
    if (!_hasLookedForHaptic)
        OpenHaptic();
    if (_haptic)
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_haptic), kRumbleStrength,
                             static_cast<Uint32>(milliseconds));
}

void DesktopSystem::Cancel() {
    if (_haptic)
        SDL_HapticRumbleStop(static_cast<SDL_Haptic*>(_haptic));
}

std::string DesktopSystem::GetText() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopSystem::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        spdlog::warn("Cannot copy to the clipboard: {}", SDL_GetError());
}

}  // namespace platform
