/*
 * Holds the steps that the rules share: take the seat and its rolls, hand the rolls to each pawn's
 * handler, then either end the turn or leave a move to be made. Set must run first, as the other
 * steps read activePlayer. The CanMove flag on a pawn's handler carries the offer from one step to
 * the next.
 */
#include "match/rules/rule.h"

#include "match/bots/bot.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/pawns/i_pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/i_player.h"
#include "match/seats/seat_panel.h"

namespace Zuvo::Dadova {

const std::vector<int> Rule::kNoRolls;

void Rule::Set(IPlayer& player, const std::vector<int>& rollAmounts) {
    activePlayer = player;
    // Only the address is kept, so the list must outlive its use by the rule.
    rolls = &rollAmounts;
}

bool Rule::HasRoll(int roll) const {
    return std::ranges::count(*rolls, roll) > 0;
}

bool Rule::IsUndoWindowOpen() const {
    return activePlayer->GetPlayerUI()->IsUndoTimerRunning();
}

std::vector<IPawn*> SetMovementRule::GetPawnsWhichCanMove() const {
    std::vector<IPawn*> movable;
    for (const auto& pawn : activePlayer->GetMyPawns()) {
        if (pawn->GetPawnMovementHandler().CanMove)
            movable.push_back(&*pawn);
    }
    return movable;
}

void SetMovementRule::SetRings() {
    for (IPawn* pawn : GetPawnsWhichCanMove())
        pawn->PlaceTapArea();
}

bool SetMovementRule::CheckForTurnOver() {
    // An open undo window holds the turn even when no pawn can move.
    if (!GetPawnsWhichCanMove().empty() || IsUndoWindowOpen())
        return false;
    auto& diceRoller = InScene<DiceRoller>();
    diceRoller.rollAmounts.clear();
    diceRoller.CheckForTurnOver(activePlayer->GetPlayedColorId().stringId);
    return true;
}

void SetMovementRule::MoveIfOnlyOnePlayerCanMove() {
    const std::vector<IPawn*> movable = GetPawnsWhichCanMove();
    // The list can be empty here while the undo window holds the turn open, and movable[0] needs a
    // pawn.
    if (!activePlayer->GetCanControllByBot() || movable.empty())
        return;
    const std::vector<int>& applicable = movable[0]->GetPawnMovementHandler().ApplicableRolls;
    // With [4, 4] it makes no difference which roll goes first, so a lone pawn leaves no choice;
    // with [3, 5] both usable, the bot decides.
    const bool isPair = rolls->size() >= 2 && (*rolls)[0] == (*rolls)[1];
    if (movable.size() == 1 && (applicable.size() == 1 || isPair) && !IsUndoWindowOpen())
        activePlayer->MoveWhenOnlyOnePawnCanMove(*movable[0], applicable[0]);
    else
        InScene<Bot>().BotMove();
}

void SetMovementRule::OfferPawns() {
    for (const auto& pawn : activePlayer->GetMyPawns())
        pawn->GetPawnMovementHandler().SetMovement(*rolls);
    SetRings();
}

void SetMovementRule::FinishOrHandOver() {
    if (!CheckForTurnOver())
        MoveIfOnlyOnePlayerCanMove();
}

void NormalMovementRule::Apply() {
    SetMovement();
    FinishOrHandOver();
}

}  // namespace Zuvo::Dadova
