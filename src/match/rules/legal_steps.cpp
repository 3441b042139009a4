/*
 * Lists and takes the steps of a match held as a plain value. Both LegalSteps and Apply ask the
 * same rule walk for the current offer, and a pawn step is accepted only if that offer contains
 * it. Apply works on a copy: it places the pawn, updates who sits out, spends the roll, resolves
 * the arrival and then lets Settle run the rules on. A listed roll carries no dice, so the caller
 * must fill in two before applying it.
 */
#include "match/rules/legal_steps.h"

#include <algorithm>

#include "core/constants.h"
#include "match/rules/board_view.h"
#include "match/rules/rule_walk.h"

namespace Zuvo::Dadova::Rules {
namespace {

std::optional<Offer> CurrentOffer(const MatchState& state, const RuleBook& book) {
    // The walk runs on a copy, so that asking for the offer leaves the caller's state as it was.
    MatchState walked = state;
    return walked.over || !walked.rolled || walked.rolls.empty() ? std::nullopt : Walk(walked, book);
}

std::string FindRollFault(const MatchState& state, const std::vector<int>& dice) {
    if (state.rolled)
        return "the seat has rolled already";
    if (dice.size() != kDicePerRoll)
        return "a roll is two dice";
    if (std::ranges::any_of(dice, [](int die) { return die < 1 || die > kDieFaces; }))
        return "a die shows 1 to 6";
    return {};
}

std::string FindMoveFault(const MatchState& state, const RuleBook& book, const Step& step,
                          const std::optional<Offer>& offer) {
    if (!state.rolled)
        return "the seat has not rolled";
    const BoardView board(state, book);
    if (std::ranges::count(board.PlayedPawns(state.turn), step.pawn) == 0)
        return "that pawn is not the seat's to move";
    // This is the only way to be accepted. The checks below merely choose the most telling reason
    // for a step that is refused already.
    if (offer && std::ranges::count(offer->steps, step) > 0)
        return {};
    if (step.kind == StepKind::Move && std::ranges::count(state.rolls, step.amount) == 0)
        return "the seat has no such roll";
    if (step.kind == StepKind::Move) {
        if (std::string refusal = board.MoveRefusal(step.pawn, step.amount); !refusal.empty())
            return refusal;
    }
    return "the rules offer that pawn no such step now";
}

// The pawn arrives: a first arrival home earns 10, and one on another colour's pawn captures it for 20 unless
// the Spanish rules make that cell a safety space. A blockade is two pawns on a cell, so it needs no step.
void Arrive(MatchState& state, const RuleBook& book, int pawn) {
    SeatState& owner = *std::ranges::find(state.seats, pawn / kPawnsPerSeat, &SeatState::color);
    const int index = pawn % kPawnsPerSeat;
    // The flag is kept for each pawn, so settling the same pawn at home again earns nothing more.
    if (book.IsHome(owner.pawns[index]) && !owner.homeBonus[index]) {
        owner.homeBonus[index] = true;
        state.rolls.push_back(Constants::HOME_BONUS);
    }
    // Built after the pawn was placed, so the cell is the one it arrived on. A pawn at home or in
    // the home column has cell -1 and captures nothing.
    const BoardView board(state, book);
    const int cell = board.TrackCellOf(pawn);
    if (cell < 0 || (state.settings.gameMode == GameMode::Spanish && book.IsSafetyCell(cell)))
        return;
    for (const int other : board.PawnsOn(cell)) {
        if (other / kPawnsPerSeat == pawn / kPawnsPerSeat)
            continue;
        // This changes the state under the board view, whose tables are now out of date; the
        // return below means they are not read again. At most one pawn is captured for each
        // arrival. The bonus is tested for use only once the captured pawn is back in its base.
        PlaceOf(state, other) = kBaseIndex;
        state.rolls.push_back(Constants::KIll_BONUS);
        KeepUsableBonus(state, book, Constants::KIll_BONUS);
        return;
    }
}

// The pawns of a broken blockade sit out the rest of the roll, but for the one that moved and those that
// still stand in a blockade and could move.
std::vector<int> SittingOut(const MatchState& state, const RuleBook& book, const Offer& offer, int mover) {
    std::vector<int> barred = state.barred;
    if (offer.rule == RuleKind::BlockadeBreak)
        barred.insert(barred.end(), offer.blockadePawns.begin(), offer.blockadePawns.end());
    std::erase(barred, mover);
    // The mover already stands on its new cell in this state. Treating it as in transit keeps it
    // from counting towards a blockade there. If pawns 0 and 1 formed the blockade and 0 moved, 0
    // is struck off, 1 stands alone and stays barred.
    const BoardView board(state, book, mover);
    for (const int pawn : board.PlayedPawns(state.turn)) {
        const int cell = board.TrackCellOf(pawn);
        if (cell >= 0 && board.IsBlockade(cell) && board.CanMoveAny(pawn, state.rolls))
            std::erase(barred, pawn);
    }
    // A pawn may have been barred before and be listed again by the offer. Sorting without repeats
    // also makes equal situations compare equal as states.
    std::ranges::sort(barred);
    barred.erase(std::ranges::unique(barred).begin(), barred.end());
    return barred;
}

}  // namespace

std::vector<Step> LegalSteps(const MatchState& state, const RuleBook& book) {
    if (state.over)
        return {};
    if (!state.rolled)
        return {Step::Roll()};
    const std::optional<Offer> offer = CurrentOffer(state, book);
    return offer ? offer->steps : std::vector<Step>{};
}

Applied Apply(const MatchState& state, const Step& step, const RuleBook& book) {
    if (state.over)
        return {.refusal = "the match is over"};
    MatchState next = state;
    if (step.kind == StepKind::Roll) {
        if (std::string fault = FindRollFault(state, step.dice); !fault.empty())
            return {.refusal = fault};
        // This roll uses up the extra one; a new doublet has to earn the next.
        next.seats[next.turn].rollAgain = false;
        // The rolls shrink as they are spent, while the dice keep what was thrown.
        next.rolls = next.dice = step.dice;
        next.rolled = true;
        Settle(next, book);
        return {.state = std::move(next)};
    }
    const std::optional<Offer> offer = CurrentOffer(state, book);
    if (std::string fault = FindMoveFault(state, book, step, offer); !fault.empty())
        return {.refusal = fault};
    next.seats[next.turn].lastMoved = step.pawn;
    if (step.kind == StepKind::MoveOut) {
        PlaceOf(next, step.pawn) = 0;
        // If a single roll allows the move out, only that one is spent and the others remain.
        // Otherwise the whole list goes.
        if (std::ranges::count(next.rolls, kMoveOutRoll) > 0)
            RemoveFirst(next.rolls, kMoveOutRoll);
        else
            next.rolls.clear();
    } else {
        PlaceOf(next, step.pawn) += step.amount;
        // Worked out before the spent roll is removed, so the pawns of other blockades are still
        // judged with it. The offer is present here, since FindMoveFault accepts no move without
        // one.
        next.barred = SittingOut(next, book, *offer, step.pawn);
        RemoveFirst(next.rolls, step.amount);
    }
    // Bonuses join the rolls after the spent one has gone, so they come last and are not mistaken
    // for it.
    Arrive(next, book, step.pawn);
    Settle(next, book);
    return {.state = std::move(next)};
}

}  // namespace Zuvo::Dadova::Rules
