/*
 * Implements the bot's ways of choosing a move. Set supplies the player, rolls and route, CanApply
 * runs GetAmountToMove to fill in pawn and amount, and Apply plays them, so the three have to run
 * in that order. Capture and safety share a search for a wanted cell, while risk compares each
 * pawn's danger before and after a move. Handlers keep their choice in members, so a new Set must
 * be followed by a new CanApply.
 */
#include "match/bots/bot_move_handlers.h"

#include "core/records/game_data.h"
#include "engine/core/random.h"
#include "match/board/board.h"
#include "match/board/cell.h"
#include "match/board/pawn_points.h"
#include "match/board/player_path.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/results/probability_calculator.h"
#include "match/seat_colors.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {
namespace {

// Highest key first. Unlike a stable sort this reorders ties, which decides between equally good pawns.
template <class T, class Key>
void ExchangeSort(std::vector<T>& items, Key key) {
    for (std::size_t a = 0; a < items.size(); ++a) {
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            // With keys 2, 2, 3, the 3 changes places with the first 2, which thereby lands behind
            // the second.
            if (key(items[a]) < key(items[b]))
                std::swap(items[a], items[b]);
        }
    }
}

float ChanceToReach(int distance) {
    // Distance 1 gives 2/36, 6 gives 7/36, 7 gives 6/36 and 12 gives 1/36. A pawn that is level
    // with the cell or past it has no chance.
    if (distance < 1 || distance > 12)
        return 0;
    return (distance <= 6 ? distance + 1 : 13 - distance) / 36.0f;
}

}  // namespace

void BaseBotMoveHandler::Set(IPlayer& player, const std::vector<int>& rollAmounts) {
    activePlayer = player;
    totalRolls = rollAmounts;
    playerPath = OfColor<PlayerPath>(player.GetPlayedColorId());
}

bool BaseBotMoveHandler::CanApply() {
    // Chooses afresh on each call, so a handler that draws at random may settle on another move
    // when asked twice.
    GetAmountToMove();
    return amount != 0;
}

void BaseBotMoveHandler::Apply() {
    activePlayer->Move(*pawn, amount);
}

Cell* BaseBotMoveHandler::GetTargetCell(int index) const {
    return playerPath->GetPathVectorAt(index).GetTargetCell();
}

std::vector<IPawn*> BaseBotMoveHandler::GetMovablePawns() const {
    std::vector<IPawn*> movable;
    for (const auto& candidate : activePlayer->GetMyPawns()) {
        if (!GetAscendingRolls(*candidate).empty())
            movable.push_back(&*candidate);
    }
    return movable;
}

std::vector<int> BaseBotMoveHandler::GetAscendingRolls(IPawn& pawn) {
    const PawnMovementHandler& movement = pawn.GetPawnMovementHandler();
    // ApplicableRolls counts only while CanMove is set. Sorting works on a copy and leaves the
    // pawn's own list alone.
    std::vector<int> rolls = movement.CanMove ? movement.ApplicableRolls : std::vector<int>();
    std::ranges::sort(rolls);
    return rolls;
}

Cell* BaseBotMoveHandler::ChooseMoveTowards(const std::vector<IPawn*>& pawns, const CellTest& isWanted) {
    amount = 0;
    for (IPawn* candidate : pawns) {
        // The order of the pawns outweighs that of the rolls. For a pawn at 10 with rolls 3 and 5,
        // the cells tried are 13, 18, 15 and 18 again.
        for (const int roll : GetAscendingRolls(*candidate)) {
            for (Cell* cell :
                 {GetTargetCell(RouteIndexOf(*candidate) + roll), GetSecondStepCell(*candidate, roll)}) {
                if (cell && isWanted(cell)) {
                    pawn = *candidate;
                    // Only the first step is played now, even if the wanted cell is the second
                    // one; the other roll is left for a later decision.
                    amount = roll;
                    return cell;
                }
            }
        }
    }
    return nullptr;
}

Cell* BaseBotMoveHandler::GetSecondStepCell(IPawn& candidate, int roll) const {
    // Looks for a different value, so a double such as 4 and 4 has no second step here.
    const auto other = std::ranges::find_if(totalRolls, [roll](int value) { return value != roll; });
    const int from = RouteIndexOf(candidate) + roll;
    // The second roll is tested from the place the first one leads to, not from where the pawn
    // stands.
    if (other == totalRolls.end() ||
        !candidate.GetPawnMovementHandler().CanBePerformed(*other, playerPath->GetPathVectorAt(from)))
        return nullptr;
    return GetTargetCell(from + *other);
}

void BotMoveOutHandler::GetAmountToMove() {
    amount = 0;
    for (const auto& candidate : activePlayer->GetMyPawns()) {
        if (candidate->GetPawnMovementHandler().IsMoveOutOffered()) {
            pawn = candidate;
            // Only marks that a move was found, as CanApply tests for a nonzero amount; this
            // handler's Apply does not use it.
            amount = 1;
            return;
        }
    }
}

void BotMoveOutHandler::Apply() {
    activePlayer->MoveOut(*pawn);
}

void BotRandomHandler::GetAmountToMove() {
    amount = 0;
    const std::vector<IPawn*> movable = GetMovablePawns();
    if (movable.empty())
        return;
    // The pawn is drawn before the roll. Every pawn in the list has CanMove set and at least one
    // roll, so the second draw has something to pick from.
    pawn = *Random::Pick(movable);
    amount = Random::Pick(pawn->GetPawnMovementHandler().ApplicableRolls);
}

void BotKillHandler::GetAmountToMove() {
    const std::vector<IPawn*> others = Pawn::GetOtherPlayersPawns(activePlayer->GetPlayedColorId());
    _targetCell = ChooseMoveTowards(GetMovablePawns(),
                                    [&](const Cell* cell) { return FindPawnOn(cell, others) != nullptr; });
}

bool BotKillHandler::CanApply() {
    // The order matters: the base call sets _targetCell, which is null without a capture and is
    // dereferenced by the partner test. The chance is drawn only once a capture has been found.
    return BaseBotMoveHandler::CanApply() && IsChanceMet(probabilityForCheckForKill) && !IsPartnerOnTarget();
}

bool BotKillHandler::IsPartnerOnTarget() const {
    const ComponentId& color = activePlayer->GetPlayedColorId();
    // In team play the partner's pawns are among the other players' pawns. A partner on the target
    // gives up the capture for this decision; no second target is sought.
    return MatchSettings().playMode == PlayMode::Team &&
           std::ranges::any_of(Pawn::GetOtherPlayersPawns(color), [&](IPawn* other) {
               return CellOf(*other) == &*_targetCell &&
                      AreOpposite(color.stringId, other->GetColorId().stringId);
           });
}

void BotSafetyHandler::GetAmountToMove() {
    std::vector<IPawn*> order;
    for (const auto& own : activePlayer->GetMyPawns())
        order.push_back(&*own);
    // Pawns that cannot move stay in the list, because they still count as company to land beside;
    // the search skips them for want of rolls.
    ExchangeSort(order, [](IPawn* own) { return RouteIndexOf(*own); });
    // Exposed pawns come first, each group still sorted by progress. A safe pawn at 30 and exposed
    // ones at 12 and 5 are tried as 12, 5, 30.
    std::ranges::stable_partition(
        order, [this](IPawn* own) { return !IsSafe(CellOf(*own)) && !PositionOf(*own).IsBlockade(); });
    ChooseMoveTowards(order, [&](const Cell* cell) { return IsSafe(cell) || FindPawnOn(cell, order); });
}

bool BotSafetyHandler::IsSafe(const Cell* cell) const {
    return InScene<Board>().IsSafetySpace(cell) ||
           OfColor<SafeArea>(activePlayer->GetPlayedColorId()).IsSafeCell(cell);
}

void BotRiskHandler::GetAmountToMove() {
    amount = 0;
    std::vector<PawnRiskContainer> risks;
    for (IPawn* candidate : GetMovablePawns())
        risks.push_back(Weigh(*candidate));
    if (totalRolls.empty() || risks.empty())
        return;
    ExchangeSort(risks, [](const PawnRiskContainer& risk) { return risk.initialRisk; });
    // Pawns whose risk would not grow come first, so one going from 2 to 1 beats one going from 4
    // to 6. If every move adds risk, the pawn in the greatest danger still moves.
    std::ranges::stable_partition(risks,
                                  [](const auto& risk) { return risk.initialRisk >= risk.futureRisk; });
    pawn = *risks.front().pawn;
    amount = risks.front().amount;
}

PawnRiskContainer BotRiskHandler::Weigh(IPawn& candidate) const {
    const int index = RouteIndexOf(candidate);
    // Weighted by the distance already covered, which is what a capture would cost: a chance of
    // 6/36 weighs 5 at index 30 and 1 at index 6.
    PawnRiskContainer risk{.pawn = &candidate, .initialRisk = GetRisk(CellOf(candidate)) * index};
    for (const int roll : GetAscendingRolls(candidate)) {
        const float after = GetRisk(GetTargetCell(index + roll)) * (index + roll);
        // An amount of 0 means no roll has been weighed yet; without that test the initial
        // futureRisk of 0 could never be beaten. The strict comparison leaves a tie to the smaller
        // roll.
        if (risk.amount == 0 || after < risk.futureRisk) {
            risk.futureRisk = after;
            risk.amount = roll;
        }
    }
    return risk;
}

float BotRiskHandler::GetRisk(const Cell* cell) const {
    if (InScene<Board>().IsSafetySpace(cell))
        return 0;
    float risk = 0;
    for (IPawn* other : Pawn::GetOtherPlayersPawns(activePlayer->GetPlayedColorId())) {
        const int onItsRoute = OfColor<PlayerPath>(other->GetColorId()).GetIndex(cell);
        // Distances are measured along the other pawn's own route: from 20 to a cell it numbers 27
        // is 7, which adds 6/36. Pawns in their base and cells off that route have index -1 and
        // add nothing.
        if (onItsRoute >= 0 && RouteIndexOf(*other) >= 0)
            risk += ChanceToReach(onItsRoute - RouteIndexOf(*other));
    }
    return risk;
}

}  // namespace Zuvo::Dadova
