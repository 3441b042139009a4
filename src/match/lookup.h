#pragma once

// How the parts of a match reach each other. All of these throw when the scene lacks what is asked for.
#include <algorithm>

#include "core/lookup.h"
#include "core/records/game_data.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

template <class T>
T& OfColor(const ComponentId& colorId) {
    return *CustomBehaviour::FindObjFromLibraryById<T>(colorId);
}

BasePlayerManager& SeatList();
IPlayer& ActiveSeat();
const GameData& MatchSettings();

// The saved match that is being restored; none in a new match, and none again once play goes on.
const GamePlayData* ResumedMatch();
// The record becomes the match that the next match scene restores.
void ResumeMatch(GamePlayData record);
void ForgetResumedMatch();

}  // namespace Zuvo::Dadova
