/*
 * Settles what happens when a pawn arrives where a pawn of another colour stands. CheckForKill
 * finds the opponent and picks the winner by whose turn it is, and KillPawn then carries out the
 * capture: effects, the loser's return, the bonus, the reward and the save.
 */
#include "match/captures/kill_handler.h"

#include "core/constants.h"
#include "core/event_manager.h"
#include "core/wallet/data_manager.h"
#include "match/board/board.h"
#include "match/board/pawn_points.h"
#include "match/captures/blockade_handler.h"
#include "match/dice/dice_roller.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_look.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/rules/bonus_rules.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kWinnerHiddenTime = 1;
constexpr int kCaptureXp = 20;

}  // namespace

void KillHandler::CheckForKill(IPawn& pawn) {
    IPawn* opponent = FindOpponent(pawn);
    if (!opponent)
        return;
    // The winner is the pawn of the active seat or of its team mate, whichever of the two was
    // passed in. If it is red's turn and the pawn passed in is blue with no team tie to red, the
    // red opponent wins and blue goes back.
    if (pawn.GetColorId().stringId == ActiveSeat().GetColorId().stringId ||
        IsActivePlayerTeamMate(pawn.GetColorId()))
        KillPawn(pawn, *opponent);
    else
        KillPawn(*opponent, pawn);
}

IPawn* KillHandler::FindOpponent(IPawn& pawn) const {
    const Cell* cell = CellOf(pawn);
    // In the Spanish mode a safety space protects the pawns on it, except on a two-coloured
    // blockade. The answer therefore depends on what BlockadeHandler has recorded for the cell by
    // the time of this call.
    if (MatchSettings().gameMode == GameMode::Spanish && InScene<Board>().IsSafetySpace(cell) &&
        !InScene<BlockadeHandler>().IsDistictBlockade(cell))
        return nullptr;
    if (IsPawnInSafeArea(pawn.GetColorId(), cell))
        return nullptr;
    return FindPawnOn(cell, Pawn::GetOtherPlayersPawns(pawn.GetColorId()));
}

void KillHandler::KillPawn(IPawn& pawn, IPawn& otherPlayersPawn) {
    PlaySound(SFXType::TokenKill);
    PlaySound(SFXType::TokenReturnToStart);
    pawn.GetPawnUI().SetShown(false);
    otherPlayersPawn.GetPawnMovementHandler().KillPawn();
    InScene<KillBonusRule>().AddKillBonus();
    // The task goes on after this method has returned, so the winner is still hidden while the
    // reward, the toast and the save are dealt with.
    StartTask(WaitAndShowPawn(pawn));
    if (SeatList().IsLocalPlayer(pawn.GetColorId().stringId))
        RewardLocalPlayer(pawn);
    DisplayToastMsg(pawn, otherPlayersPawn);
    EventManager::RaiseOnTriggerInteraction();
    SeatList().SaveGamePlayData(kNoRoll);
}

bool KillHandler::IsActivePlayerTeamMate(const ComponentId& pawnId) const {
    // The mode is tested first, so no team mate is looked up outside team play.
    return MatchSettings().playMode == PlayMode::Team &&
           ActiveSeat().GetColorId().stringId == SeatList().GetTeammatePlayerId(pawnId).stringId;
}

bool KillHandler::IsPawnInSafeArea(const ComponentId& colorId, const Cell* cell) const {
    return OfColor<SafeArea>(colorId).IsSafeCell(cell);
}

Task KillHandler::WaitAndShowPawn(Ref<IPawn> pawn) {
    co_await Seconds(kWinnerHiddenTime);
    if (pawn)  // its seat may have left meanwhile
        pawn->GetPawnUI().SetShown(true);
}

void KillHandler::RewardLocalPlayer(IPawn& pawn) {
    // The kill is reported in friendly matches too; only the experience points are held back
    // there.
    EventManager::RaiseOnKillPawn();
    if (!MatchSettings().isFriendlyMatch)
        Wallet().AddInGameXp(kCaptureXp, pawn.GetCustomBehaviour().GetNode().GetWorldPosition());
}

void KillHandler::DisplayToastMsg(IPawn& pawn, IPawn& otherPlayersPawn) {
    auto& rule = InScene<KillBonusRule>();
    // The rule is given the active seat and the rolls still to be spent before it is asked, as its
    // answer picks the term. The bonus amount is passed with either term.
    rule.Set(ActiveSeat(), InScene<DiceRoller>().rollAmounts);
    ShowSeatToast(rule.CanApply() ? "Get kill bonus" : "Player not get kill bonus", pawn.GetColorId(),
                  std::to_string(Constants::KIll_BONUS), &otherPlayersPawn.GetColorId());
}

}  // namespace Zuvo::Dadova
