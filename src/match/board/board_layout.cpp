/*
 * Derives the whole board from one quarter: a colour's route index becomes a track cell, and the
 * cell becomes a spot turned into its quarter. Loading happens once, on the first Get.
 */
#include "match/board/board_layout.h"

#include "core/tuning.h"
#include "match/seat_colors.h"

namespace Zuvo::Dadova {

BoardSpot BoardSpot::Turned(int quarterTurns) const {
    BoardSpot spot = *this;
    for (int turn = 0; turn < quarterTurns; ++turn)
        spot = {spot.y, -spot.x, !spot.upright, mitred};
    return spot;
}

const BoardLayout& BoardLayout::Get() {
    static const auto layout = LoadTuning<BoardLayout>("board.json");
    return layout;
}

int BoardLayout::GetTrackLength() const {
    return kColorCount * std::ssize(track);
}

int BoardLayout::GetRouteLength() const {
    return GetSharedLength() + std::ssize(homeColumn);
}

int BoardLayout::GetTrackCell(int colorIndex, int routeIndex) const {
    // exitCell counts from 1, hence the - 1. With 17 cells a quarter and exitCell 5, colour 1
    // starts on cell 21; the remainder wraps the last quarter round to cell 0.
    return (colorIndex * std::ssize(track) + exitCell - 1 + routeIndex) % GetTrackLength();
}

BoardSpot BoardLayout::GetTrackSpot(int trackCell) const {
    return track[trackCell % track.size()].Turned(trackCell / track.size());
}

bool BoardLayout::IsSafetyCell(int trackCell) const {
    return std::ranges::count(safetyCells, trackCell % std::ssize(track) + 1) > 0;
}

std::string BoardLayout::FindFault() const {
    if (exitCell < 1 || exitCell > std::ssize(track))
        return "exitCell is not on the track";
    if (GetRouteLength() > kAlwaysHomeIndex)
        return "a route is longer than saved matches allow";
    if (baseSlots.size() != kPawnsPerSeat || homeSlots.size() != kPawnsPerSeat)
        return "a base and a home need one slot for each pawn";
    return {};
}

}  // namespace Zuvo::Dadova
