/*
 * Replays the game's rolls and moves through a separate set of rules and reports where the two
 * disagree. Match events advance an expected state step by step, and Compare sets it against the
 * state that the game would record. It also compares the moves on offer, and then takes the game's
 * state as the new expectation. Steps are followed only while there is an expectation, so the
 * first Compare after Attach gives them their starting point.
 */
#include "sim/rules_check.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/json/json.h"
#include "match/lookup.h"
#include "match/match_events.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/rules/legal_steps.h"
#include "match/rules/match_state_record.h"
#include "match/seats/base_player_manager.h"
#include "sim/resume_check.h"

namespace sim {
namespace {

using namespace Zuvo::Dadova;

int NumberOf(IPawn& pawn) {
    return SeatList().GetPawnNumber(&pawn);
}

// By pawn, the amounts that it may move by; 0 for leaving its base.
using Offers = std::map<int, std::set<int>>;

Offers OfferedByGame() {
    Offers offers;
    for (IPawn* pawn : Pawn::GetAllPawns()) {
        const PawnMovementHandler& movement = pawn->GetPawnMovementHandler();
        if (!movement.CanMove)
            continue;
        // The entry is made even when no amounts follow. A pawn that the game marks as movable
        // without any roll therefore still differs from rules that do not list it.
        std::set<int>& amounts = offers[NumberOf(*pawn)];
        if (PositionOf(*pawn).IsStart())
            amounts.insert(0);
        else
            amounts.insert(movement.ApplicableRolls.begin(), movement.ApplicableRolls.end());
    }
    return offers;
}

Offers OfferedByRules(const Rules::MatchState& state) {
    Offers offers;
    for (const Rules::Step& step : Rules::LegalSteps(state)) {
        // A roll belongs to no pawn, so it is left out. Two equal dice give the same amount for a
        // pawn, and the set keeps it once.
        if (step.kind != Rules::StepKind::Roll)
            offers[step.pawn].insert(step.amount);
    }
    return offers;
}

// Names the first part of the state that differs.
std::string Difference(const Rules::MatchState& game, const Rules::MatchState& rules) {
    const GamePlayData shown = Rules::ToRecord(game), expected = Rules::ToRecord(rules);
    // Stops at the shorter list, so that states with different numbers of seats can be compared
    // too. When the common seats agree, the difference lies elsewhere and both records are written
    // out whole.
    for (std::size_t seat = 0; seat < std::min(game.seats.size(), rules.seats.size()); ++seat) {
        if (game.seats[seat] != rules.seats[seat])
            return fmt::format("seat {} has pawns {} (bonuses {}), the rules {} ({})", seat,
                               game.seats[seat].pawns, game.seats[seat].homeBonus, rules.seats[seat].pawns,
                               rules.seats[seat].homeBonus);
    }
    return fmt::format("the game's record {} differs from the rules' {}",
                       Zuvo::Utility::SerializeObject(shown), Zuvo::Utility::SerializeObject(expected));
}

}  // namespace

// The handlers keep a pointer to this object, so it must live as long as they can be called. Rolls
// and moves are replayed as steps; an undo, a departure and a resume go to Forget() instead.
void RulesCheck::Attach() {
    Forget();
    MatchEvents& events = MatchEvents::Get();
    events.onRoll.Subscribe(
        [this](IPlayer&, const std::vector<int>& dice) { Follow(Rules::Step::Roll(dice)); });
    events.onMove.Subscribe([this](IPawn& pawn, int amount) {
        // An amount of 0 stands for leaving the base, as it does in Offers.
        Follow(amount == 0 ? Rules::Step::MoveOut(NumberOf(pawn))
                           : Rules::Step::Move(NumberOf(pawn), amount));
    });
    events.onUndo.Subscribe([this](IPlayer&) { Forget(); });
    events.onLeft.Subscribe([this](IPlayer&) { Forget(); });
    events.onResumed.Subscribe([this] { Forget(); });
}

void RulesCheck::Follow(const Rules::Step& step) {
    if (!_expected)
        return;
    Rules::Applied applied = Rules::Apply(*_expected, step);
    // An event handler has nobody to return the refusal to, so it is kept until the next Compare.
    if (!applied)
        _refusals.push_back("the rules refuse to " + Rules::Describe(step) + ": " + applied.refusal);
    _expected = std::move(applied.state);
}

std::vector<std::string> RulesCheck::Compare() {
    // Empties the stored refusals while taking them, so that each is reported once, even when no
    // match runs any more.
    std::vector<std::string> differences = std::exchange(_refusals, {});
    const std::optional<GamePlayData> record = ReadMatch();
    if (!record)
        return differences;
    const Rules::MatchState game = Rules::FromRecord(*record);
    if (_expected && *_expected != game)
        differences.push_back(Difference(game, *_expected));
    // The rules are asked about the game's own state and not the expected one, so that a
    // difference already reported above does not show up again as wrong offers.
    if (game.rolled && OfferedByGame() != OfferedByRules(game))
        differences.push_back(
            fmt::format("the game offers pawns {}, the rules {}", OfferedByGame(), OfferedByRules(game)));
    // Starting afresh from the game's state keeps one deviation from being reported at every later
    // call.
    _expected = game;
    return differences;
}

}  // namespace sim
