/*
 * Keeps a pointer, without owning it, to the current app's platform. Until SetDevice has run,
 * Device and Prefs throw std::logic_error.
 */
#include "core/device.h"

#include "core/behaviour.h"

namespace Zuvo {
namespace {

AppLocal<platform::Platform*> current;

}  // namespace

platform::Platform& Device() {
    if (!*current)
        throw std::logic_error("This app has no device");
    return **current;
}

platform::Preferences& Prefs() {
    return Device().preferences;
}

void SetDevice(platform::Platform& device) {
    *current = &device;
}

}  // namespace Zuvo
