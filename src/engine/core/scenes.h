#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/math/vec.h"

namespace engine {

class Node;

// Builds and wires a whole scene under its root, which covers the canvas. Nothing is created meanwhile.
using SceneBuilder = std::function<void(Node& scene)>;

// The current app's scenes.
namespace Scenes {

void Register(std::string name, SceneBuilder builder);
// Replaces the active scene at the start of the next frame. Throws for a name that is not registered.
void Load(const std::string& name);
bool IsLoading();
// Empty before the first load.
const std::string& GetActiveName();
Node& GetActiveRoot();
// Moves the node out of its scene, so that it outlives scene loads. It is drawn over the scene.
void KeepAlive(Node& node);
// Raised with the scene's name, after its components are created and before they start.
Event<const std::string&>& OnLoaded();

// The runtime calls this at the start of each frame.
void FinishLoading();

}  // namespace Scenes

// 1080 units wide and from 1920 to 2400 high.
Vec2 GetCanvasSize();

}  // namespace engine
