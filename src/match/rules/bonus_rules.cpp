/*
 * Offers the home and kill bonuses as rolls of their own. AddBonus hands the amount to the dice
 * roller, CanApply looks for it among the rolls and for a pawn that can use it, and Apply offers
 * the pawns that amount alone. Asking is not free of effects, as CanMove drops a bonus that no
 * pawn can use.
 */
#include "match/rules/bonus_rules.h"

#include "core/constants.h"
#include "core/event_manager.h"
#include "match/dice/dice_roller.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/i_player.h"
#include "match/seats/seat_panel.h"

namespace Zuvo::Dadova {

bool BonusRule::CanMove() {
    for (const auto& pawn : activePlayer->GetMyPawns()) {
        if (pawn->GetPawnMovementHandler().CanMovePawn(_bonus))
            return true;
    }
    InScene<DiceRoller>().DropBonus(_bonus.front());
    return false;
}

void BonusRule::AddBonus() {
    InScene<DiceRoller>().AddBonus(_bonus.front());
}

void BonusRule::OfferBonus() {
    // Points the rolls at the rule's own one-element list, so that dice still unspent are not
    // offered along with the bonus.
    rolls = &_bonus;
    OfferPawns();
}

HomeBonusRule::HomeBonusRule() : BonusRule(Constants::HOME_BONUS) {}

bool HomeBonusRule::CanMove() {
    // Each call shows a toast, whichever way the answer falls, unless all the pawns are home and
    // no move is left to announce.
    const bool canMove = BonusRule::CanMove();
    DisplaytoastMsg(canMove);
    return canMove;
}

void HomeBonusRule::Apply() {
    PlaySound(SFXType::TokenReachHome);
    activePlayer->GetPlayerUI()->SetBonusDice(Constants::HOME_BONUS);
    SetHomeBonus();
    EventManager::RaiseOnTriggerInteraction();
    FinishOrHandOver();
}

bool HomeBonusRule::AllPawnReachedHome() const {
    return std::ranges::all_of(activePlayer->GetMyPawns(),
                               [](const auto& pawn) { return PositionOf(*pawn).IsHome(); });
}

void HomeBonusRule::DisplaytoastMsg(bool canMove) const {
    if (AllPawnReachedHome())
        return;
    ShowSeatToast(
        canMove ? "Player gets moves for reaching home" : "Player do not get moves for reaching home",
        activePlayer->GetColorId(), std::to_string(Constants::HOME_BONUS));
}

KillBonusRule::KillBonusRule() : BonusRule(Constants::KIll_BONUS) {}

void KillBonusRule::Apply() {
    activePlayer->GetPlayerUI()->SetBonusDice(Constants::KIll_BONUS);
    SetKillBonus();
    FinishOrHandOver();
}

}  // namespace Zuvo::Dadova
