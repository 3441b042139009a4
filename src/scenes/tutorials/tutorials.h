#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

void BuildTutorialScene(Node& scene);
// The manager with the two home tutorials, for the kept "Home" library.
void AddTutorialManager(Node& kept);
// Their overlay, for the Home scene.
void AddHomeTutorialView(Node& scene);

}  // namespace Zuvo::Dadova
