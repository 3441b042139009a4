/*
 * Handles doublets on the live board: the extra roll, the penalty for a streak and the duty to
 * break a blockade. The blockade rule leans on the doublet rule, so Set has to give both the same
 * player and rolls before CanApply is asked. CanApply also gathers the pawns that Apply then works
 * on. Pawns that were offered are listed as sitting out until a move, a blockade that still
 * stands, or the end of the roll frees them.
 */
#include "match/rules/doublet_rules.h"

#include "core/records/game_data.h"
#include "match/board/pawn_points.h"
#include "match/bots/bot.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/rules/rule_manager.h"
#include "match/rules/rule_walk.h"
#include "match/seats/base_player_manager.h"
#include "match/seats/seat_panel.h"

namespace Zuvo::Dadova {
namespace {

// A pawn at home or on a safe cell of its own colour can no longer be sent back by the penalty.
bool IsBeyondPenalty(IPawn& pawn) {
    const BoardMovementVector& position = PositionOf(pawn);
    return position.IsHome() || OfColor<SafeArea>(pawn.GetColorId()).IsSafeCell(position.GetTargetCell());
}

}  // namespace

bool DoubletRule::IsDoublet() const {
    return Rules::IsDoublet(*rolls);
}

void DoubletRule::Apply() {
    activePlayer->SetDoRollAgain(true);
    SeatList().SaveGamePlayData(kNoRoll);
    activePlayer->GetPlayerUI()->ShowDoubletPS();
}

bool DoubletPenaltyRule::CanApply() {
    // The current doublet has to be in the count already: with the default of 3 the penalty falls
    // on the third in a row, not after it.
    return InScene<RuleManager>().GetDoubletStreak() >= noOfDoubletsForPenalty;
}

void DoubletPenaltyRule::Apply() {
    // While the last move can still be undone nothing happens, not even the end of the turn. The
    // streak is left alone here, so the rule can apply again later.
    if (IsUndoWindowOpen())
        return;
    if (IPawn* victim = GetPawn()) {
        PlaySound(SFXType::TokenReturnToStart);
        victim->GetPawnMovementHandler().KillPawn();
        DisplayToastMsg();
    }
    // The doublet that brought the penalty may also have earned a roll through DoubletRule. It is
    // withdrawn before the turn finishes, and the turn ends even when no pawn could be sent back.
    activePlayer->SetDoRollAgain(false);
    activePlayer->FinishTurn();
}

IPawn* DoubletPenaltyRule::GetPawn() const {
    // The Spanish rules punish only the pawn moved last and spare the seat if that one is out of
    // reach; they do not look for another.
    if (MatchSettings().gameMode != GameMode::Spanish)
        return GetNearestPawnToHome();
    IPawn* moved = activePlayer->GetRecentlyMovedPawn();
    return moved && !IsBeyondPenalty(*moved) ? moved : nullptr;
}

IPawn* DoubletPenaltyRule::GetNearestPawnToHome() const {
    IPawn* nearest = nullptr;
    for (const auto& pawn : activePlayer->GetMyPawns()) {
        // The highest route index is nearest to home. A tie keeps the earlier pawn: indexes 12, 40
        // and 40 give the second.
        if (!IsBeyondPenalty(*pawn) && (!nearest || RouteIndexOf(*pawn) > RouteIndexOf(*nearest)))
            nearest = &*pawn;
    }
    return nearest;
}

void DoubletPenaltyRule::DisplayToastMsg() const {
    ShowSeatToast("Player punished for three consecutive double", activePlayer->GetColorId());
}

void BlockadeBreakRule::Set(IPlayer& player, const std::vector<int>& rollAmounts) {
    Rule::Set(player, rollAmounts);
    doubletRule->Set(player, rollAmounts);
}

bool BlockadeBreakRule::CanApply() {
    // Gathered afresh even without a doublet, so that no pawns from an earlier roll remain in the
    // list.
    _pawnsFromBlockades = GetMovablePawnsFromBlockades();
    return doubletRule->CanApply() && !_pawnsFromBlockades.empty();
}

// The list must not be empty, which a true CanApply ensures, as the automatic way takes its first
// pawn.
void BlockadeBreakRule::BreakBlockade() {
    if (_pawnsFromBlockades.size() > 1)
        ProvideBlockadeBreakChoice();
    else if (!IsUndoWindowOpen())
        BreakBlockadeAutomatic();
}

void BlockadeBreakRule::ProvideBlockadeBreakChoice() {
    activePlayer->DeselectAllPawns();
    OfferBlockadePawns();
    if (activePlayer->GetCanControllByBot())
        InScene<Bot>().BotMove();
}

void BlockadeBreakRule::BreakBlockadeAutomatic() {
    DisplayToastMsg();
    OfferBlockadePawns();
    // The two dice of a doublet are equal, so the first roll stands for either.
    if (activePlayer->GetCanControllByBot())
        activePlayer->MoveWhenOnlyOnePawnCanMove(*_pawnsFromBlockades.front(), rolls->front());
}

void BlockadeBreakRule::OfferBlockadePawns() {
    for (const auto& pawn : _pawnsFromBlockades) {
        // The pawn is off the list while its movement is set, and goes on it straight after. All
        // the offered pawns are listed because the mover is not known yet; OnMovementApplied later
        // takes it off and leaves its partner.
        Free(*pawn);
        pawn->GetPawnMovementHandler().SetMovement(*rolls);
        SitOut(*pawn);
    }
    for (const auto& pawn : _pawnsFromBlockades)
        pawn->PlaceTapArea();
}

bool BlockadeBreakRule::IsSittingOut(const IPawn& pawn) const {
    return std::ranges::any_of(_sittingOut, [&](const Ref<IPawn>& listed) { return listed.Get() == &pawn; });
}

void BlockadeBreakRule::SitOut(IPawn& pawn) {
    if (!IsSittingOut(pawn))
        _sittingOut.emplace_back(&pawn);
}

void BlockadeBreakRule::Free(const IPawn& pawn) {
    // Entries whose pawn no longer exists are cleared out on the way.
    std::erase_if(_sittingOut, [&](const Ref<IPawn>& listed) { return !listed || listed.Get() == &pawn; });
}

// Say a and b form one blockade, c and d another, and all four are listed. When a moves, a is
// freed, c and d are freed if they can still move, and b, now alone, stays out.
void BlockadeBreakRule::OnMovementApplied(IPawn& pawn) {
    Free(pawn);
    CheckForRemainingBlockade();
}

void BlockadeBreakRule::CheckForRemainingBlockade() {
    for (const auto& pawn : GetMovablePawnsFromBlockades())
        Free(*pawn);
}

std::vector<Ref<IPawn>> BlockadeBreakRule::GetMovablePawnsFromBlockades() const {
    std::vector<Ref<IPawn>> pawns;
    for (const auto& pawn : ActiveSeat().GetMyPawns()) {
        if (IsPawnFromBlockade(*pawn) && CanMove(*pawn))
            pawns.push_back(pawn);
    }
    return pawns;
}

std::vector<Ref<IPawn>> BlockadeBreakRule::GetPawnsFromBreakableBlockades() const {
    std::vector<Ref<IPawn>> pawns;
    for (const auto& pawn : _pawnsFromBlockades) {
        // One pawn stands for each cell, so two blockades of two pawns give two entries.
        if (std::ranges::none_of(pawns, [&](const auto& listed) { return CellOf(*listed) == CellOf(*pawn); }))
            pawns.push_back(pawn);
    }
    return pawns;
}

IPawn* BlockadeBreakRule::GetPawnFromSameBlockade(IPawn& pawn) const {
    return FindPawnOn(CellOf(pawn), Pawn::GetOtherPawns(pawn));
}

bool BlockadeBreakRule::IsPawnFromBlockade(IPawn& pawn) const {
    return PositionOf(pawn).IsBlockade();
}

bool BlockadeBreakRule::CanMove(IPawn& pawn) const {
    return pawn.GetPawnMovementHandler().CanMovePawn(*rolls);
}

void BlockadeBreakRule::DisplayToastMsg() const {
    ShowSeatToast("Player has to break blockade", activePlayer->GetColorId());
}

}  // namespace Zuvo::Dadova
