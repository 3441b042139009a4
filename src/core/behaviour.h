#pragma once

// What a behaviour's header includes: the base class, and the engine's and the framework's names in our own
// namespace, so that a field reads `Ref<Text> title;`.
#include "engine/forward.h"
#include "framework/custom_behaviour.h"

namespace Zuvo {
using namespace engine;
using namespace MorvaneFramework;
}  // namespace Zuvo
