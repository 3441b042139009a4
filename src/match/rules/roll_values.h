#pragma once

namespace Zuvo::Dadova {

// A roll is of two dice.
constexpr int kDicePerRoll = 2;
constexpr int kDieFaces = 6;
// A pawn leaves its base on a 5, or on rolls that add up to 5.
constexpr int kMoveOutRoll = 5;

// Bonuses are spent as rolls, and are told from dice by their size.
constexpr bool IsBonus(int roll) {
    return roll > kDieFaces;
}

}  // namespace Zuvo::Dadova
