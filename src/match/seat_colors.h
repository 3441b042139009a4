#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace Zuvo::Dadova {

constexpr int kColorCount = 4;
constexpr int kPawnsPerSeat = 4;

// In board order: each base lies a quarter turn further along the track.
constexpr std::array<const char*, kColorCount> kColorIds{"Red", "Green", "Yellow", "Blue"};

// The colour's place in board order, or -1.
constexpr int ColorIndex(std::string_view colorId) {
    const auto found = std::find(kColorIds.begin(), kColorIds.end(), colorId);
    return found == kColorIds.end() ? -1 : static_cast<int>(found - kColorIds.begin());
}

// The colour of a seat, in board order, for a match of that many seats: of two, the second sits opposite the
// first; otherwise the seats follow the board.
constexpr int SeatColorIndex(int seatCount, int seat) {
    constexpr int kOpposite = 2;
    return seatCount == 2 && seat == 1 ? kOpposite : seat;
}

// Records and rooms name a pawn by a number: its colour's place in board order times four, plus the pawn's
// index. -1 names no pawn.
constexpr int PawnNumber(int colorIndex, int pawn) {
    return colorIndex * kPawnsPerSeat + pawn;
}

struct NumberedPawn {
    int colorIndex = 0;
    int pawn = 0;
};

// The colour and the pawn that a number names; none for a number outside the table.
constexpr std::optional<NumberedPawn> DecodePawnNumber(int number) {
    if (number < 0 || number >= kColorCount * kPawnsPerSeat)
        return std::nullopt;
    return NumberedPawn{number / kPawnsPerSeat, number % kPawnsPerSeat};
}

// How many quarter turns along the track lead from one colour's base to another's.
constexpr int QuarterTurns(std::string_view from, std::string_view to) {
    return (ColorIndex(to) - ColorIndex(from) + kColorCount) % kColorCount;
}

constexpr bool AreOpposite(std::string_view one, std::string_view other) {
    return QuarterTurns(one, other) == 2;
}

}  // namespace Zuvo::Dadova
