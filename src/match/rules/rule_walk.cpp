/*
 * Decides what a seat may do with its rolls, working on a MatchState. Walk counts a doublet and
 * tries the rules in the book's order; TryRule gives no value for a rule that does not apply, an
 * offer with steps for the seat to choose from, or an offer without steps to end the turn. Settle
 * calls Walk and, when that gives nothing, goes on to FinishTurn and PassTurn, which rank seats,
 * lift bars and move the turn.
 */
#include "match/rules/rule_walk.h"

#include <algorithm>
#include <numeric>

#include "core/constants.h"
#include "match/rules/board_view.h"

namespace Zuvo::Dadova::Rules {
namespace {

bool Has(const std::vector<int>& rolls, int roll) {
    return std::ranges::count(rolls, roll) > 0;
}

// Needs state.barred in ascending order; in an unsorted list a barred pawn could be missed.
bool IsBarred(const MatchState& state, int pawn) {
    return std::ranges::binary_search(state.barred, pawn);
}

// Each amount once: a tap on a pawn with two equal rolls moves it by one of them.
void OfferMoves(Offer& offer, int pawn, std::vector<int> amounts) {
    // unique drops only equal neighbours, so the sort must come first: [6, 5, 6] becomes [5, 6,
    // 6], then [5, 6].
    std::ranges::sort(amounts);
    const auto [first, last] = std::ranges::unique(amounts);
    amounts.erase(first, last);
    for (const int amount : amounts)
        offer.steps.push_back(Step::Move(pawn, amount));
}

// The pawns of the seat that may use the rolls, leaving out those that sit out the roll.
Offer OfferRolls(const MatchState& state, const RuleBook& book, RuleKind rule,
                 const std::vector<int>& rolls) {
    const BoardView board(state, book);
    Offer offer{rule};
    for (const int pawn : board.PlayedPawns(state.turn)) {
        if (!IsBarred(state, pawn))
            OfferMoves(offer, pawn, board.ApplicableRolls(pawn, rolls));
    }
    return offer;
}

// Sent back to its base by the third doublet in a row: in the Spanish rules the pawn moved last, in the
// classic ones the one nearest home; never one in its home column or at home.
std::optional<int> FindPenaltyVictim(const MatchState& state, const RuleBook& book) {
    const BoardView board(state, book);
    const auto isBeyond = [&](int pawn) {
        const int place = board.PlaceOf(pawn);
        return book.IsHome(place) || book.IsInHomeColumn(place);
    };
    if (state.settings.gameMode == GameMode::Spanish) {
        const int moved = state.seats[state.turn].lastMoved;
        return moved >= 0 && !isBeyond(moved) ? std::optional(moved) : std::nullopt;
    }
    std::optional<int> nearest;
    for (const int pawn : board.PlayedPawns(state.turn)) {
        // A tie keeps the pawn found first. When all are in the base, one of them is picked and
        // sending it back changes nothing.
        if (!isBeyond(pawn) && (!nearest || board.PlaceOf(pawn) > board.PlaceOf(*nearest)))
            nearest = pawn;
    }
    return nearest;
}

std::optional<Offer> OfferMoveOut(const MatchState& state, const RuleBook& book, RuleKind rule) {
    const BoardView board(state, book);
    const int exit = book.TrackCell(board.PlayedColor(state.turn), 0);
    Offer offer{rule};
    for (const int pawn : board.PlayedPawns(state.turn)) {
        if (board.PlaceOf(pawn) == kBaseIndex)
            offer.steps.push_back(Step::MoveOut(pawn));
    }
    // With a blockade on the exit there is no offer at all, so later rules may still use the roll.
    return offer.steps.empty() || board.IsBlockade(exit) ? std::nullopt : std::optional(offer);
}

// A bonus that no pawn can use is dropped, and the walk goes on.
std::optional<Offer> OfferBonus(MatchState& state, const RuleBook& book, RuleKind rule, int bonus) {
    if (!Has(state.rolls, bonus))
        return std::nullopt;
    KeepUsableBonus(state, book, bonus);
    // The bonus is looked for again because KeepUsableBonus may just have dropped it.
    if (!Has(state.rolls, bonus))
        return std::nullopt;
    return OfferRolls(state, book, rule, {bonus});
}

std::optional<Offer> OfferBlockadeBreak(const MatchState& state, const RuleBook& book) {
    // Once one roll of [4, 4] is spent, the remaining [4] is no doublet and this rule stops
    // applying; nor does it apply while a bonus stands beside the pair.
    if (!IsDoublet(state.rolls))
        return std::nullopt;
    const BoardView board(state, book);
    Offer offer{RuleKind::BlockadeBreak};
    for (const int pawn : board.PlayedPawns(state.turn)) {
        // Bars are not looked at here, so a pawn that OfferRolls would leave out can still be
        // offered.
        const int cell = board.TrackCellOf(pawn);
        if (cell < 0 || !board.IsBlockade(cell) || !board.CanMoveAny(pawn, state.rolls))
            continue;
        offer.blockadePawns.push_back(pawn);
        OfferMoves(offer, pawn, board.ApplicableRolls(pawn, state.rolls));
    }
    return offer.blockadePawns.empty() ? std::nullopt : std::optional(offer);
}

// Gives the rule's offer; none when it does not apply. The penalty applies by ending the turn, which it
// reports as an empty offer.
std::optional<Offer> TryRule(MatchState& state, const RuleBook& book, RuleKind rule) {
    switch (rule) {
        case RuleKind::DoubletPenalty:
            if (state.doubletStreak < book.GetDoubletsForPenalty())
                return std::nullopt;
            if (const std::optional<int> victim = FindPenaltyVictim(state, book))
                PlaceOf(state, *victim) = kBaseIndex;
            // Walk may have granted another roll for this doublet; unless it is taken back,
            // FinishTurn would leave the turn with the seat.
            state.seats[state.turn].rollAgain = false;
            return Offer{rule};
        case RuleKind::KillBonus:
            return OfferBonus(state, book, rule, Constants::KIll_BONUS);
        case RuleKind::HomeBonus:
            return OfferBonus(state, book, rule, Constants::HOME_BONUS);
        case RuleKind::BlockadeBreak:
            return OfferBlockadeBreak(state, book);
        case RuleKind::MoveOut:
            return Has(state.rolls, kMoveOutRoll) ? OfferMoveOut(state, book, rule) : std::nullopt;
        case RuleKind::MoveOutSum:
            return AddsUpToMoveOut(state.rolls) ? OfferMoveOut(state, book, rule) : std::nullopt;
        case RuleKind::NormalMovement:
            // Rolls that no pawn can use give an offer without steps, which ends the turn.
            return state.rolls.empty() ? std::nullopt
                                       : std::optional(OfferRolls(state, book, rule, state.rolls));
    }
    return std::nullopt;
}

// A team has finished when two seats two places apart both have; they go to the front of the ranking.
bool HasTeamWon(MatchState& state, const RuleBook& book) {
    const BoardView board(state, book);
    // With four seats this tries 0 with 2, then 1 with 3.
    for (int seat = 0; seat + 2 < std::ssize(state.seats); ++seat) {
        if (!board.IsFinished(seat) || !board.IsFinished(seat + 2))
            continue;
        // Each colour is taken out before it goes to the front, so none appears twice and a second
        // call, from PassTurn after FinishTurn, gives the same ranking. The partner goes in first,
        // so for seats 0 and 2 the ranking starts with 0, then 2.
        for (const int winner : {state.seats[seat + 2].color, state.seats[seat].color}) {
            std::erase(state.ranking, winner);
            state.ranking.insert(state.ranking.begin(), winner);
        }
        return true;
    }
    return false;
}

bool IsTeamMatch(const MatchState& state) {
    return state.settings.playMode == PlayMode::Team;
}

bool IsMatchOver(MatchState& state, const RuleBook& book) {
    if (IsTeamMatch(state))
        return HasTeamWon(state, book);
    const BoardView board(state, book);
    int playing = 0;
    for (int seat = 0; seat < std::ssize(state.seats); ++seat)
        playing += !board.IsFinished(seat);
    return playing == 1;
}

void PassTurn(MatchState& state, const RuleBook& book) {
    if (IsMatchOver(state, book)) {
        for (const SeatState& seat : state.seats) {
            if (std::ranges::count(state.ranking, seat.color) == 0)
                state.ranking.push_back(seat.color);
        }
        state.over = true;
        return;
    }
    // The number of tries bounds the search should every seat have finished. The turn wraps, so
    // after seat 3 of 4 comes seat 0; finished seats are skipped except in a team match.
    for (std::size_t tries = 0; tries < state.seats.size(); ++tries) {
        state.doubletStreak = 0;
        state.doubletCounted = false;
        state.turn = (state.turn + 1) % std::ssize(state.seats);
        if (IsTeamMatch(state) || !BoardView(state, book).IsFinished(state.turn))
            return;
    }
}

// The seat has no roll left, or was punished: it is ranked once finished, then rolls again or passes.
void FinishTurn(MatchState& state, const RuleBook& book) {
    state.rolls.clear();
    state.rolled = false;
    const BoardView board(state, book);
    // The bars on the seat's pawns end with its roll. Erasing keeps the remaining ones in order
    // for the binary search.
    for (const int pawn : board.PlayedPawns(state.turn))
        std::erase(state.barred, pawn);
    SeatState& seat = state.seats[state.turn];
    const bool isFinished = board.IsFinished(state.turn);
    if (isFinished && std::ranges::count(state.ranking, seat.color) == 0)
        state.ranking.push_back(seat.color);
    // Outside team play a finished seat loses its extra roll. In a team match it keeps that roll
    // until both partners have finished.
    const bool isOver = IsTeamMatch(state) ? HasTeamWon(state, book) : isFinished;
    // A seat that rolls again keeps its streak but clears the counted mark, so that its next
    // doublet adds to the streak.
    if (isOver || !seat.rollAgain)
        PassTurn(state, book);
    else
        state.doubletCounted = false;
}

}  // namespace

bool IsDoublet(const std::vector<int>& rolls) {
    return rolls.size() >= 2 && std::ranges::count(rolls, rolls.front()) == std::ssize(rolls);
}

bool AddsUpToMoveOut(const std::vector<int>& rolls) {
    // An empty list sums to 0. [2, 3] and [5] both give 5, while [5, 20] gives 25 and fails.
    return std::reduce(rolls.begin(), rolls.end()) == kMoveOutRoll;
}

void RemoveFirst(std::vector<int>& rolls, int roll) {
    if (const auto found = std::ranges::find(rolls, roll); found != rolls.end())
        rolls.erase(found);
}

int& PlaceOf(MatchState& state, int pawn) {
    // A pawn number is the colour times kPawnsPerSeat plus the pawn's index: with four pawns a
    // seat, 6 is pawn 2 of colour 1. The colour must be seated, as the search result is
    // dereferenced without a check.
    const auto seat = std::ranges::find(state.seats, pawn / kPawnsPerSeat, &SeatState::color);
    return seat->pawns[pawn % kPawnsPerSeat];
}

void KeepUsableBonus(MatchState& state, const RuleBook& book, int bonus) {
    const BoardView board(state, book);
    const std::vector<int> pawns = board.PlayedPawns(state.turn);
    if (Has(state.rolls, bonus) &&
        std::ranges::none_of(pawns, [&](int pawn) { return board.CanMove(pawn, bonus); }))
        RemoveFirst(state.rolls, bonus);
}

std::optional<Offer> Walk(MatchState& state, const RuleBook& book) {
    // The mark keeps a repeated walk over the same [4, 4] from counting it twice.
    if (IsDoublet(state.rolls) && !state.doubletCounted) {
        state.doubletCounted = true;
        ++state.doubletStreak;
        state.seats[state.turn].rollAgain = true;
    }
    for (const RuleKind rule : book.GetOrder()) {
        std::optional<Offer> offer = TryRule(state, book, rule);
        if (!offer)
            continue;
        if (offer->steps.empty())
            return std::nullopt;
        return offer;
    }
    return std::nullopt;
}

void Settle(MatchState& state, const RuleBook& book) {
    if (state.over || !state.rolled)
        return;
    if (!state.rolls.empty() && Walk(state, book))
        return;
    FinishTurn(state, book);
}

}  // namespace Zuvo::Dadova::Rules
