#pragma once

#include "core/behaviour.h"
#include "engine/ui/image.h"

namespace Zuvo {

// The poses of a crown's entrance. It has no motion yet, and no screen uses it.
class CrownAnimation : public Component {
public:
    Ref<Image> _crown;
    Vec3 _startPosition{}, _endPosition{}, _startRotation{}, _endRotation{};

    void DoCrownAnimation() {}
    void OnStart() override {
        _crown = GetNode().Get<Image>();
        _startPosition = {};
    }
};

}  // namespace Zuvo
