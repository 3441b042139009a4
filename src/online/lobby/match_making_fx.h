#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"

namespace Zuvo::Dadova {

// Faces flicker through an empty seat for as long as it is shown.
class MatchMakingFX : public CustomBehaviour {
public:
    float minDelay = 0;
    float maxDelay = 0;
    Ref<Image> profileImage;
    Ref<Image> frameImage;
    Ref<Image> halfFrameImage;
    std::vector<Sprite> profileSprites;
    // One half frame, the disc behind the face, for each frame.
    std::vector<Sprite> frameSprites;
    std::vector<Sprite> halfFrameSprites;

    void StopMmCo() { StopTask(mmCo); }

    void OnEnable() override;
    void OnDisable() override { StopMmCo(); }

private:
    Task DoAnimation();

    TaskHandle mmCo;
};

}  // namespace Zuvo::Dadova
