#pragma once

#include <vector>

#include "match/board/board_layout.h"
#include "match/match_tuning.h"
#include "match/rules/roll_values.h"

namespace Zuvo::Dadova::Rules {

// What the rules are played with: their order, the doublet that is punished, and the board's routes, worked
// out once.
class RuleBook {
public:
    // No track has more cells.
    static constexpr int kMostTrackCells = 128;

    RuleBook(std::vector<RuleKind> order, int doubletsForPenalty, const BoardLayout& board);
    // Those of data/match.json and data/board.json.
    static const RuleBook& Standard();

    const std::vector<RuleKind>& GetOrder() const { return _order; }
    int GetDoubletsForPenalty() const { return _doubletsForPenalty; }
    int RouteLength() const { return _routeLength; }
    bool IsHome(int place) const { return place >= _routeLength; }
    bool IsOnTrack(int place) const { return place >= 0 && place < _sharedLength; }
    bool IsInHomeColumn(int place) const { return place >= _sharedLength && !IsHome(place); }
    // The track cell, from 0, at a route index on the track.
    int TrackCell(int color, int place) const { return _trackCells[color * _sharedLength + place]; }
    bool IsSafetyCell(int trackCell) const { return _isSafety[trackCell]; }

private:
    std::vector<RuleKind> _order;
    int _doubletsForPenalty;
    int _sharedLength;
    int _routeLength;
    std::vector<int> _trackCells;
    std::vector<bool> _isSafety;
};

}  // namespace Zuvo::Dadova::Rules
