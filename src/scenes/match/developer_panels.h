#pragma once

#include "scenes/match/match_scene.h"

namespace Zuvo::Dadova {

// Forced dice and balances, at the top of the screen. Adds nothing without --dev.
void AddDeveloperPanels(const MatchScene& match);

}  // namespace Zuvo::Dadova
