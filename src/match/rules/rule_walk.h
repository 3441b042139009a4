#pragma once

#include <optional>
#include <vector>

#include "match/rules/match_state.h"
#include "match/rules/rule_book.h"

namespace Zuvo::Dadova::Rules {

// What the rule that applies lets the seat do.
struct Offer {
    RuleKind rule = RuleKind::NormalMovement;
    std::vector<Step> steps;
    // For a blockade break: the pawns that stand in blockades and can move, which sit out the rest of the
    // roll unless they move or stay in a blockade.
    std::vector<int> blockadePawns;
};

// The rule pipeline for a seat with rolls left: counts a doublet, then walks the rules in their order. Gives
// the first rule's offer, or none when the turn is to finish; either way the state has the changes that the
// walk decides (a bonus that no pawn can use dropped, a punished pawn sent back). A second walk of the same
// state changes nothing more and gives the same offer.
std::optional<Offer> Walk(MatchState& state, const RuleBook& book);

// Runs the pipeline until the match waits on a seat: for its roll or for one of the offer's steps.
void Settle(MatchState& state, const RuleBook& book);

// At least two rolls, all equal: [4, 4, 20] is none.
bool IsDoublet(const std::vector<int>& rolls);
// The rolls, bonuses included, add up to the move-out roll.
bool AddsUpToMoveOut(const std::vector<int>& rolls);
// Takes out the first of those rolls, if there is one.
void RemoveFirst(std::vector<int>& rolls, int roll);
// The place of a seated pawn.
int& PlaceOf(MatchState& state, int pawn);

// After a capture: the bonus of 20 stays only while a pawn of the seat can move by it.
void KeepUsableBonus(MatchState& state, const RuleBook& book, int bonus);

}  // namespace Zuvo::Dadova::Rules
