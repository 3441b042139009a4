#pragma once

#include "scenes/match/match_scene.h"

namespace Zuvo::Dadova {

// Each gives the match end its three popups.
void AddOfflineResults(const MatchScene& match);
void AddOnlineResults(const MatchScene& match, bool offersRematch);

}  // namespace Zuvo::Dadova
