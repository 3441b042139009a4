#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/game_data.h"
#include "match/seat_colors.h"

namespace Zuvo::Dadova::Rules {

// One seat as the rules see it. Pawns stand at route indexes: kBaseIndex in the base, the route's length at
// home.
struct SeatState {
    // Its place in board order.
    int color = 0;
    std::array<int, kPawnsPerSeat> pawns{-1, -1, -1, -1};
    std::array<bool, kPawnsPerSeat> homeBonus{};
    bool rollAgain = false;
    // The number of the pawn it moved last (PawnNumber), or -1.
    int lastMoved = -1;

    bool operator==(const SeatState&) const = default;
};

// A match as a plain value: what the rules decide from, and all that they change. Pawns are named by their
// numbers (PawnNumber), colours by their place in board order.
struct MatchState {
    GameData settings;
    // In turn order.
    std::vector<SeatState> seats;
    // The seat whose turn it is.
    int turn = 0;
    // Still to be spent, in order: the dice, then the bonuses as they were earned.
    std::vector<int> rolls;
    // The latest roll, as the dice fell.
    std::vector<int> dice;
    bool rolled = false;
    // Doublets since the seat's turn began, roll-agains included, and whether this roll's has been counted.
    int doubletStreak = 0;
    bool doubletCounted = false;
    // Pawns that sit out the rest of the roll after their blockade was broken, in ascending order.
    std::vector<int> barred;
    // Colours, the first to finish first.
    std::vector<int> ranking;
    bool over = false;

    bool operator==(const MatchState&) const = default;

    // Every pawn in its base, the first seat to roll.
    static MatchState New(const GameData& settings, const std::vector<int>& colors);
};

enum class StepKind { Roll, MoveOut, Move };

// What a seat does: rolls the dice, takes a pawn out of its base, or moves a pawn by one of its rolls.
struct Step {
    StepKind kind = StepKind::Roll;
    // For a roll; LegalSteps offers a roll with none, as any two dice will do.
    std::vector<int> dice;
    int pawn = -1;
    int amount = 0;

    bool operator==(const Step&) const = default;

    static Step Roll(std::vector<int> dice = {}) { return {StepKind::Roll, std::move(dice)}; }
    static Step MoveOut(int pawn) { return {StepKind::MoveOut, {}, pawn}; }
    static Step Move(int pawn, int amount) { return {StepKind::Move, {}, pawn, amount}; }
};

std::string Describe(const Step& step);

}  // namespace Zuvo::Dadova::Rules
