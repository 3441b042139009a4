#pragma once

#include <vector>

#include "engine/core/app_local.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// A running commentary on the match, for tools that record it. Each event comes before its step is taken.
struct MatchEvents {
    Event<IPlayer&, const std::vector<int>&> onRoll;
    // The amount is 0 for leaving the base.
    Event<IPawn&, int> onMove;
    // The ranking is complete.
    Event<> onGameOver;

    static MatchEvents& Get() { return *_current; }

private:
    static AppLocal<MatchEvents> _current;
};

inline AppLocal<MatchEvents> MatchEvents::_current;

}  // namespace Zuvo::Dadova
