#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"
#include "engine/input/handlers.h"

namespace Zuvo {

// Keeps its node across scene loads. A later copy with the same id removes itself.
class DDOL : public Component {
public:
    int id = 0;

    void OnCreate() override;

private:
    static inline AppLocal<std::vector<int>> ids;
};

// On the node that holds a world with units of its own: zooms it so that `screenWidth` of them stay visible.
class CameraManager : public Component {
public:
    float screenWidth = 1;
    // How far up the screen the world's origin lies.
    float ratio = 0.5f;
    // The least half-height of the view, in world units.
    float minCameraSize = 0;

    void OnStart() override;
};

// Stretches a background to the screen's proportions and keeps its top edge in place.
class BGManager : public Component {
public:
    float worldWidth = 1;
    float idealY = 0;
    float idealWidthRatio = 1;

    void OnUpdate() override;
};

// A steady spin about the upright axis.
class Rotate : public Component {
public:
    Vec3 angle{};

    void OnStart() override;
    void OnUpdate() override;
};

class Rotator : public Component {
public:
    // Degrees a second about each axis.
    Vec3 rotation{};

    void OnUpdate() override;
};

// Runs its actions when a press that began on its node ends, wherever that is.
class UniversalButton : public CustomBehaviour, public TapHandler {
public:
    std::vector<Action> _onClicked;

    void OnPointerUp(const PointerEvent&) override;
};

// A marker for a scene's menu.
class SceneMenu : public CustomBehaviour {};

// Pictures that a scene keeps at hand.
class Graphics : public Component {
public:
    Sprite sprite;
    std::vector<Sprite> textures;
    Sprite defaultTexture;
};

}  // namespace Zuvo
