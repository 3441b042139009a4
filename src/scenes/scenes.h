#pragma once

#include <string>

#include "core/behaviour.h"

namespace Zuvo::Dadova {

// Makes the game's scenes known to the current app.
void RegisterScenes();

// Each scene adds one library. The node of a kept library outlives the scene with all its children, so the
// managers that last for the whole run go there.
Node& AddLibrary(Node& scene, std::string id);
Node& AddKeptLibrary(Node& scene, std::string id);

// A behaviour on a child node of its own.
template <class T, class... Args>
T& AddManager(Node& parent, std::string name, Args&&... args) {
    return parent.AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
}

}  // namespace Zuvo::Dadova
