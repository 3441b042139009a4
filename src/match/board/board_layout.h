#pragma once

#include <string>
#include <vector>

#include "core/json/record.h"

namespace Zuvo::Dadova {

constexpr int kBaseIndex = -1;
// No route is longer, so this index always means home.
constexpr int kAlwaysHomeIndex = 72;

// A place on the board, in cell heights from its centre, with y growing downwards.
struct BoardSpot {
    float x = 0;
    float y = 0;
    bool upright = false;  // the cell is higher than it is wide
    bool mitred = false;   // the cell is cut short by the centre's corner

    // The same place in the quarter of the colour that sits this many places on.
    BoardSpot Turned(int quarterTurns) const;
};
BOOST_DESCRIBE_STRUCT(BoardSpot, (), (x, y, upright, mitred))

// The geometry of Red's quarter of the board; the other three are turns of it.
struct BoardLayout {
    float size = 0;  // of the picture, frame included
    int exitCell = 0;
    std::vector<int> safetyCells;  // like exitCell, numbered from 1
    std::vector<BoardSpot> track;
    std::vector<BoardSpot> homeColumn;
    BoardSpot base;
    std::vector<BoardSpot> baseSlots;
    std::vector<BoardSpot> homeSlots;

    static const BoardLayout& Get();

    int GetTrackLength() const;
    // A route leaves the track at the foot of its home column, a few cells short of a full lap.
    int GetSharedLength() const { return GetTrackLength() - exitCell + 1; }
    int GetRouteLength() const;
    // The track cell, counted from 0, at a route index below GetSharedLength().
    int GetTrackCell(int colorIndex, int routeIndex) const;
    BoardSpot GetTrackSpot(int trackCell) const;
    bool IsSafetyCell(int trackCell) const;

    std::string FindFault() const;
};
BOOST_DESCRIBE_STRUCT(BoardLayout, (),
                      (size, exitCell, safetyCells, track, homeColumn, base, baseSlots, homeSlots))

}  // namespace Zuvo::Dadova
