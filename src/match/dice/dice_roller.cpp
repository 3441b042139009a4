/*
 * Holds the rolls of the turn, spends them and decides whether the turn goes on. Roll sets both
 * lists alike; after that bonuses and used rolls change only rollAmounts, while totalRollList
 * keeps the dice as thrown so that IsDieSpent can compare the two. Each change made by play ends
 * in Save, whereas Clear and the restoring of a saved match write nothing.
 */
#include "match/dice/dice_roller.h"

#include "core/records/game_play_data.h"
#include "match/lookup.h"
#include "match/match_events.h"
#include "match/rules/move_out_rules.h"
#include "match/rules/rule_manager.h"
#include "match/rules/rule_walk.h"
#include "match/seats/base_player_manager.h"
#include "match/seats/seat_panel.h"

namespace Zuvo::Dadova {
using Rules::RemoveFirst;

void DiceRoller::Init() {
    // Comes first because SetSavedData changes nothing when no match is being resumed.
    Clear();
    SetSavedData();
}

// The list that is stored apart from the record may be another match's, so only the record counts.
void DiceRoller::SetSavedData() {
    if (const GamePlayData* saved = ResumedMatch()) {
        rollAmounts = saved->currentRolls;
        totalRollList = saved->totalRolls;
        isRolled = IsRolledIn(*saved);
    }
}

bool DiceRoller::IsRolledIn(const GamePlayData& saved) {
    return saved.isRolled || !saved.currentRolls.empty();
}

// The dice in totalRollList are kept; with rollAmounts empty, IsDieSpent reports each of them as
// spent.
void DiceRoller::Clear() {
    rollAmounts.clear();
    isRolled = false;
    _rollInUse = kNoRoll;
}

void DiceRoller::Roll(const std::vector<int>& rolls) {
    IPlayer& player = ActiveSeat();
    player.SetDoRollAgain(false);
    player.DeselectAllPawns();  // an undo takes back the offers of the roll before
    rollAmounts = totalRollList = rolls;
    isRolled = true;
    MatchEvents::Get().onRoll.Raise(player, totalRollList);
    if (ISeatPanel* panel = player.GetPlayerUI())
        panel->OnRoll(rollAmounts);
    Save();
}

void DiceRoller::AddBonus(int bonusAmount) {
    rollAmounts.push_back(bonusAmount);
    // OnRollUsed pauses the timer when the last roll is spent, so a bonus that arrives afterwards
    // has to start it again.
    ActiveSeat().ResumeTurnTimer();
    Save();
}

void DiceRoller::DropBonus(int bonusAmount) {
    RemoveFirst(rollAmounts, bonusAmount);
    Save();
}

void DiceRoller::OnRollUsed(int roll) {
    // Must be reset before the save, or the same value would be left out twice. With {4, 4} and
    // one 4 used, {4} remains; a roll still marked as in use would make GetUnspentRolls return an
    // empty list.
    _rollInUse = kNoRoll;
    RemoveFirst(rollAmounts, roll);
    if (rollAmounts.empty())
        ActiveSeat().PauseTurnTimer();
    Save();
}

void DiceRoller::OnPawnMoveOutRollUsed() {
    // If no single roll has the move-out value, the pawn came out on the rolls taken together, so
    // none is left.
    if (std::ranges::count(rollAmounts, kMoveOutRoll) > 0)
        RemoveFirst(rollAmounts, kMoveOutRoll);
    else
        rollAmounts.clear();
    IPlayer& player = ActiveSeat();
    player.GetPlayerUI()->DisableSpentDice();
    player.DeselectAllPawns();
    Save();
}

void DiceRoller::CheckForTurnOver(const std::string& colorId) {
    IPlayer* player = SeatList().GetActivePlayer();
    if (!player || player->GetPlayedColorId().stringId != colorId || !SeatList().IsMatchRunning())
        return;
    player->GetPlayerUI()->DeactiveBonus();
    // Rolls left over go back to the rules, which look for what the seat can still do with them.
    if (rollAmounts.empty())
        player->FinishTurn();
    else
        CheckRules();
}

void DiceRoller::CheckRules() {
    InScene<RuleManager>().ProcessRules(ActiveSeat(), rollAmounts);
}

std::vector<int> DiceRoller::GetUnspentRolls(int usedRoll) const {
    std::vector<int> rolls = rollAmounts;
    // Works on a copy, so rollAmounts keeps the roll of a pawn that is still travelling.
    RemoveFirst(rolls, usedRoll == kNoRoll ? _rollInUse : usedRoll);
    return rolls;
}

bool DiceRoller::IsDieSpent(int dieIndex) const {
    if (dieIndex >= std::ssize(totalRollList))
        return true;
    // Of two equal dice the first is spent first.
    const int value = totalRollList[dieIndex];
    // A die is spent when fewer rolls of its value are left than there are such dice from it
    // onwards. With dice {3, 3} and one 3 left, die 0 compares 1 < 2 and is spent, while die 1
    // compares 1 < 1 and is not.
    return std::ranges::count(GetUnspentRolls(kNoRoll), value) <
           std::count(totalRollList.begin() + dieIndex, totalRollList.end(), value);
}

void DiceRoller::Save() {
    BasePlayerManager& seats = SeatList();
    seats.SaveGamePlayData(kNoRoll);
    seats.SaveCurrentRolls(kNoRoll);
}

}  // namespace Zuvo::Dadova
