#pragma once

#include "screens/tutorials/game_play_tutorial_view.h"

namespace Zuvo::Dadova {

struct MatchScene;

// The catchers, the two popups and Skip, over a match table.
GamePlayTutorialView& AddTutorialOverlay(Node& scene, const MatchScene& match);
// One step's sentence, with or without a button that ends the step.
BaseView& AddTutorialInfo(GamePlayTutorialView& view, const std::string& term, bool hasNextButton);
// Lays the catcher for move buttons over the one that shows this amount.
void PointAtMoveButton(GamePlayTutorialView& view, int amount);

}  // namespace Zuvo::Dadova
