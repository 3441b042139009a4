/*
 * Now and then fixes the first dice of a local player's roll, with chances that depend on how many
 * games they have played. Init turns the configured tiers into two percentages, and
 * GetManipulatedRolls tests one of them for each roll. An empty result is the normal case and
 * leaves the dice to Dice::FillRolls.
 */
#include "match/dice/dice_roll_manipulator.h"

#include <sstream>

#include "engine/core/random.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/board/player_path.h"
#include "match/dice/dice.h"
#include "match/dice/dice_roll_manipulation_config.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/results/probability_calculator.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {

void DiceRollManipulator::OnStart() {
    Init(InLoading<DiceRollManipulationConfig>().GetConfigString());
}

void DiceRollManipulator::Init(const std::string& configData) {
    try {
        SetCurrentProbabilityData(Utility::DeserializeObject<std::vector<RollManipulationData>>(configData));
    } catch (const Json::Error&) {
        // A text that cannot be read counts as no tiers, which sets both chances to 0 instead of
        // stopping the match.
        SetCurrentProbabilityData({});
    }
}

void DiceRollManipulator::SetCurrentProbabilityData(const std::vector<RollManipulationData>& tiers) {
    using namespace PlayerProfile;
    const int gamesPlayed =
        InHome<PlayerProfileManager>().GetPlayerStatsValue(PlayerStatsTypes::TotalGamesPlayed);
    // Takes the first tier whose limit is not below the games played, which relies on the
    // ascending order. With limits 5 and 20, a player with 5 games gets the first tier and one
    // with 6 the second. Past the last limit the last tier still holds, so ending the weighting
    // takes a final tier with chances of 0.
    RollManipulationData chosen;
    for (const RollManipulationData& tier : tiers) {
        chosen = tier;
        if (tier.numberOfGamesPlayed >= gamesPlayed)
            break;
    }
    killRollProbability = chosen.killRollProbability;
    moveOutRollProbability = chosen.moveOutRollProbability;
}

std::vector<int> DiceRollManipulator::GetManipulatedRolls() const {
    if (!canManipulate || !IsActivePlayerIsLocal())
        return {};
    // Only one chance is tried per roll: moving out while all pawns are at the start, a capture
    // otherwise.
    if (IsActivePlayersAllPawnInStartPoint())
        return IsChanceMet(moveOutRollProbability) ? GetRollsForMoveOut() : std::vector<int>();
    return IsChanceMet(killRollProbability) ? GetRollsForKill() : std::vector<int>();
}

bool DiceRollManipulator::IsActivePlayerIsLocal() const {
    return SeatList().IsLocalPlayer(ActiveSeat());
}

bool DiceRollManipulator::IsActivePlayersAllPawnInStartPoint() const {
    return std::ranges::all_of(ActiveSeat().GetMyPawns(),
                               [](const auto& pawn) { return PositionOf(*pawn).IsStart(); });
}

std::vector<int> DiceRollManipulator::GetRollsForMoveOut() const {
    if (moveOutRolls.empty())
        return {};
    std::istringstream entry(Random::Pick(moveOutRolls));
    std::vector<int> rolls;
    for (std::string part; std::getline(entry, part, ',');) {
        const std::optional<int> value = Dice::ParseValue(part);
        // One bad part, or more values than there are dice, discards the whole entry: "2,3" gives
        // {2, 3}, but "2,9" gives nothing.
        if (!value || rolls.size() == Dice::kNoOfDices)
            return {};
        rolls.push_back(*value);
    }
    return rolls;
}

std::vector<int> DiceRollManipulator::GetRollsForKill() const {
    for (const auto& pawn : ActiveSeat().GetMyPawns()) {
        // The first pawn with a capture wins, at its lowest fitting value. A pawn at route index
        // 10 with an enemy at 14 gives {4}, provided the move can be performed; the other die is
        // left to FillRolls.
        for (int roll = 1; roll <= kDieFaces; ++roll) {
            const Cell* target = GetTargetCell(RouteIndexOf(*pawn) + roll);
            if (target && IsAnyEnemyPawnOn(target) &&
                pawn->GetPawnMovementHandler().CanBePerformed(roll, PositionOf(*pawn)))
                return {roll};
        }
    }
    return {};
}

Cell* DiceRollManipulator::GetTargetCell(int index) const {
    const auto& path = OfColor<PlayerPath>(ActiveSeat().GetPlayedColorId());
    // An index past the end of the path gives no cell, so a pawn near its goal skips the rolls
    // that would overshoot.
    return index >= 0 && index < path.GetLength() ? path.GetPathVectorAt(index).GetTargetCell() : nullptr;
}

bool DiceRollManipulator::IsAnyEnemyPawnOn(const Cell* cell) const {
    return FindPawnOn(cell, Pawn::GetOtherPlayersPawns(ActiveSeat().GetPlayedColorId())) != nullptr;
}

}  // namespace Zuvo::Dadova
