#pragma once

#include <string>
#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

struct RollManipulationData;

// Now and then gives a new player, in an online match, the roll that they are hoping for.
class DiceRollManipulator : public CustomBehaviour {
public:
    bool canManipulate = false;
    int killRollProbability = 0;
    int moveOutRollProbability = 0;
    // Each is one or two die values: "5", "2,3".
    std::vector<std::string> moveOutRolls;

    void Init(const std::string& configData);
    // The first dice of the next roll; usually none.
    std::vector<int> GetManipulatedRolls() const;

    void OnStart() override;

private:
    void SetCurrentProbabilityData(const std::vector<RollManipulationData>& tiers);
    bool IsActivePlayerIsLocal() const;
    bool IsActivePlayersAllPawnInStartPoint() const;
    std::vector<int> GetRollsForMoveOut() const;
    std::vector<int> GetRollsForKill() const;
    Cell* GetTargetCell(int index) const;
    bool IsAnyEnemyPawnOn(const Cell* cell) const;
};

}  // namespace Zuvo::Dadova
