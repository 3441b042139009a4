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
    // The seat has paid to roll again; its new roll follows.
    Event<IPlayer&> onUndo;
    // The seat is leaving the match for good.
    Event<IPlayer&> onLeft;
    // A saved match stands on the table again, the move that was under way arrived, and its turn is about to
    // go on.
    Event<> onResumed;

    static MatchEvents& Get() { return *_current; }

private:
    static AppLocal<MatchEvents> _current;
};

inline AppLocal<MatchEvents> MatchEvents::_current;

}  // namespace Zuvo::Dadova
