#pragma once

#include "platform/platform.h"
#include "platform/preferences.h"

namespace Zuvo {

// The device that the current app runs on.
platform::Platform& Device();
// Its preference store.
platform::Preferences& Prefs();

// Called once by the app, before any scene is built.
void SetDevice(platform::Platform& device);

}  // namespace Zuvo
