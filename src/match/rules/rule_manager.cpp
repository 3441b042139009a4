/*
 * Counts a doublet, then hands the seat and its rolls to the rules in list order until one
 * applies; when none does, the seat finishes its turn. The streak outlasts a single run and is
 * cleared by EndTurn. Set must come before the doublet check and the rules, as both dereference
 * the player and the rolls.
 */
#include "match/rules/rule_manager.h"

#include "core/records/game_play_data.h"
#include "match/lookup.h"
#include "match/rules/doublet_rules.h"
#include "match/seats/i_player.h"

namespace Zuvo::Dadova {

void RuleManager::SetSavedData() {
    if (const GamePlayData* saved = ResumedMatch()) {
        _doubletStreak = saved->rollStreak;
        isDoubletStreakAdded = saved->isDoubletStreakAdded;
    }
}

void RuleManager::Set(IPlayer& player, std::vector<int>& rolls) {
    _activePlayer = player;
    _rolls = &rolls;
}

void RuleManager::ProcessRules(IPlayer& player, std::vector<int>& rolls) {
    Set(player, rolls);
    CheckForRollAgainOnDoublet();
    CheckRules();
}

void RuleManager::CheckForRollAgainOnDoublet() {
    doubletRule->Set(*_activePlayer, *_rolls);
    // The pipeline runs again after a move, so the flag stops one roll's doublet from counting
    // twice.
    if (!doubletRule->CanApply() || isDoubletStreakAdded)
        return;
    isDoubletStreakAdded = true;
    ++_doubletStreak;
    doubletRule->Apply();
}

void RuleManager::CheckRules() {
    for (const auto& rule : rules) {
        rule->Set(*_activePlayer, *_rolls);
        if (rule->CanApply())
            return rule->Apply();
    }
    _activePlayer->FinishTurn();
}

void RuleManager::EndTurn() {
    _activePlayer = {};
    if (_rolls)
        _rolls->clear();
    _doubletStreak = 0;
    isDoubletStreakAdded = false;
}

void RuleManager::TakeBackDoublet() {
    // The flag is cleared as it is read, so a second call takes nothing more away.
    if (std::exchange(isDoubletStreakAdded, false))
        --_doubletStreak;
}

}  // namespace Zuvo::Dadova
