#pragma once

#include <algorithm>
#include <array>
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

// How many quarter turns along the track lead from one colour's base to another's.
constexpr int QuarterTurns(std::string_view from, std::string_view to) {
    return (ColorIndex(to) - ColorIndex(from) + kColorCount) % kColorCount;
}

constexpr bool AreOpposite(std::string_view one, std::string_view other) {
    return QuarterTurns(one, other) == 2;
}

}  // namespace Zuvo::Dadova
