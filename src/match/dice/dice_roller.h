#pragma once

#include <string>
#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// The roll state of the turn. After every roll and move it decides whether the turn goes on.
class DiceRoller : public CustomBehaviour {
public:
    // The rolls still to be spent: the dice first, then bonuses as they are earned.
    std::vector<int> rollAmounts;
    // Both dice of the latest roll.
    std::vector<int> totalRollList;
    bool isRolled = false;

    void Init();
    void SetSavedData();
    // Whether a saved match's turn has rolled, as its resume takes it: one with rolls left to spend has.
    static bool IsRolledIn(const GamePlayData& saved);
    // Forgets the turn's rolls.
    void Clear();

    void Roll(const std::vector<int>& rolls);
    void AddBonus(int bonusAmount);
    void DropBonus(int bonusAmount);
    // A travelling pawn's roll stays in the list until it arrives, but no save may bring it back.
    void OnMoveStarted(int roll) { _rollInUse = roll; }
    void OnRollUsed(int roll);
    void OnPawnMoveOutRollUsed();
    // The report that this colour's dice or pawn came to rest; ignored unless it is that colour's turn.
    void CheckForTurnOver(const std::string& colorId);
    void CheckRules();

    // The rolls as a save holds them: without usedRoll or, given kNoRoll, the roll of the move under way.
    std::vector<int> GetUnspentRolls(int usedRoll) const;
    // Whether the die at this index has been spent, or is being spent, in this turn.
    bool IsDieSpent(int dieIndex) const;

private:
    void Save();

    int _rollInUse = kNoRoll;
};

}  // namespace Zuvo::Dadova
