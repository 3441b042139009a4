#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

// Readies the home screen each time its scene is loaded.
class HomeSceneManagerInitilizer : public CustomBehaviour {
public:
    void OnCreate() override { InitChestSystem(); }
    void OnStart() override;

    // The pager, which is activated last.
    Ref<Node> screenCarousel;

private:
    void InitChestSystem();
    void OnEnterHomeScene();
};

}  // namespace Zuvo::Dadova
