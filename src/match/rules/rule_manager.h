#pragma once

#include "match/rules/rule.h"

namespace Zuvo::Dadova {

class DoubletRule;

// The pipeline that runs after every roll and move: counts a doublet, then applies the first rule that fits.
class RuleManager : public CustomBehaviour {
public:
    std::vector<Ref<Rule>> rules;
    Ref<DoubletRule> doubletRule;
    // The doublet of this roll is already in the streak.
    bool isDoubletStreakAdded = false;

    void Init() { SetSavedData(); }
    void SetSavedData();
    void Set(IPlayer& player, std::vector<int>& rolls);
    void ProcessRules(IPlayer& player, std::vector<int>& rolls);
    void CheckForRollAgainOnDoublet();
    void CheckRules();
    void EndTurn();

    int GetDoubletStreak() const { return _doubletStreak; }
    // An undone roll no longer counts towards the penalty.
    void TakeBackDoublet();

private:
    int _doubletStreak = 0;
    Ref<IPlayer> _activePlayer;
    std::vector<int>* _rolls = nullptr;
};

}  // namespace Zuvo::Dadova
