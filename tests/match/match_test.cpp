/*
 * Builds saved matches and plays them through the running app for the scene tests. A test makes a
 * record with SavedMatch, lays it on the table with Load, and then hands Play a script, which is
 * cut into steps that RunStep carries out one by one. Rolls and moves wait until the dice and
 * pawns rest, so the next step meets a settled table, while a bare tap does not wait. The checks
 * read the live scene, and a fatal failure in one step ends the script.
 */
#include "match_test.h"

#include <gmock/gmock.h>

#include <iterator>
#include <set>
#include <sstream>

#include "core/wallet/data_manager.h"
#include "match/dice/dice.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "match/turns/game_manager.h"
#include "screens/match/base_player_ui.h"
#include "screens/match/collider_ring.h"
#include "screens/match/movement_fx.h"
#include "sim/trace.h"

namespace Zuvo::Dadova {

GamePlayData SavedMatch(const Table& table, GameMode variant, bool isTeamMatch) {
    GamePlayData match;
    match.gameData = {variant, isTeamMatch ? PlayMode::Team : static_cast<PlayMode>(table.size() - 1)};
    // Walks the board's colour order and not the map's, which is alphabetical and would seat Blue
    // first.
    for (const char* color : kColorIds) {
        if (!table.contains(color))
            continue;
        PlayerPawnPositionData entry{color, table.at(color)};
        entry.pawnPosIndex.resize(kPawnsPerSeat, -1);
        // A pawn placed at 71 or beyond counts as having had its bonus, so loading it earns
        // nothing.
        for (const int index : entry.pawnPosIndex)
            entry.pawnHomeBonusAdded.push_back(index >= 71);
        match.PlayerIds.push_back(color);
        match.playerPawnPositionDataList.push_back(entry);
    }
    // Load dereferences the names, so they have to be set; a test may replace them, one for each
    // colour and in the same order.
    match.userNames = match.PlayerIds;
    return match;
}

void MatchTest::Load(const GamePlayData& match) {
    ResumeMatch(match);
    // This call gets only the settings, colours and names; the pawns' places travel in the record
    // given to ResumeMatch.
    InHome<GameManager>().LoadOfflineGame(match.gameData, {match.PlayerIds, *match.userNames});
    WaitForScene(Constants::OFFLINEGAMEPLAY_SCENE);
}

void MatchTest::RestartAndResume() {
    Restart();
    Tap("PassAndPlay");
    Tap("Yes");
    WaitForScene(Constants::OFFLINEGAMEPLAY_SCENE);
}

void MatchTest::Play(const std::string& script) {
    std::istringstream steps(script);
    // An ASSERT in RunStep returns from RunStep alone, so the loop has to look for a fatal failure
    // itself.
    for (std::string step; std::getline(steps >> std::ws, step, ';') && !HasFatalFailure();) {
        SCOPED_TRACE(step);
        RunStep(step);
    }
}

void MatchTest::RunStep(const std::string& step) {
    const std::string verb = step.substr(0, step.find(' '));
    // A step of one word, such as "Red", has no space after it; the min keeps the start within the
    // text, so the rest is empty instead of an exception.
    const std::string rest = step.substr(std::min(step.size(), verb.size() + 1));
    std::istringstream words(rest);
    // Reading stops at the first word that is not a number: "0 out" gives just 0.
    std::vector<int> numbers{std::istream_iterator<int>(words), {}};
    if (verb == "roll") {
        ASSERT_NE(SeatToRoll(), "");
        Roll(numbers.at(0), numbers.at(1));
    } else if (verb == "move") {
        // A missing amount becomes 0, which is how "move 0 out" leaves the base.
        numbers.resize(2);
        StartMove(numbers[0], numbers[1]);
        WaitForRest();
    } else if (verb == "tap") {
        game.Tap(
            ActiveSeat().GetMyPawns().at(numbers.at(0))->GetCustomBehaviour().GetNode().GetWorldPosition());
    } else if (verb == "offers") {
        ASSERT_EQ(Offers(), rest);
    } else if (verb == "turn") {
        ASSERT_EQ(SeatToRoll(), rest);
    } else if (verb == "says") {
        WaitForText(rest, 1);
    } else {
        // Any other verb is taken as a colour, and missing pawns count as in the base: "Red" alone
        // checks for four times -1.
        numbers.resize(kPawnsPerSeat, -1);
        ASSERT_EQ(PawnsOf(verb), numbers);
    }
}

void MatchTest::Roll(int first, int second) {
    ActiveSeat().GetPlayerUI()->GetDice().Roll({first, second});
    WaitForRest();
}

void MatchTest::StartMove(int pawn, int amount) {
    game.Tap(ActiveSeat()
                 .GetMyPawns()
                 .at(pawn)
                 ->AsPawn()
                 .colliderRing.As<ColliderRing>()
                 ->GetNode()
                 .GetWorldPosition());
    // With a single choice the tap on the pawn has already moved it and no button matches, so the
    // loop ends without a second tap.
    for (const VisibleNode& button : game.GetTree()) {
        if (button.tappable && button.node->GetName() == "Move" && button.text == std::to_string(amount))
            return game.Tap(button.rect.GetCenter());
    }
}

void MatchTest::LeaveByTheMenu() {
    Tap("Hud/Menu");
    Tap("Quit");
    Tap("Yes");
    WaitForScene(Constants::HOME_SCENE);
}

int MatchTest::Coins() const {
    return Wallet().GetRewardValue(kCoin);
}

void MatchTest::WaitForRest() {
    // The active seat is looked up afresh at each poll, since the turn may pass during the wait.
    WaitUntil([] { return !InScene<MovementFX>().IsMoving() && !ActiveSeat().GetPlayerUI()->IsRolling(); },
              "the dice and the pawns to rest");
}

std::string MatchTest::Offers() const {
    std::string offers;
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        const PawnMovementHandler& movement = ActiveSeat().GetMyPawns()[i]->GetPawnMovementHandler();
        if (movement.IsMoveOutOffered())
            offers += " " + std::to_string(i) + ":out";
        // The set sorts the rolls and merges equal ones: 6 and 3 are listed as "0:3 0:6", and a
        // doublet of threes as one "0:3".
        for (const int roll : std::set(movement.ApplicableRolls.begin(), movement.ApplicableRolls.end())) {
            if (movement.IsMoveOffered(roll))
                offers += " " + std::to_string(i) + ":" + std::to_string(roll);
        }
    }
    return offers.empty() ? offers : offers.substr(1);
}

std::string MatchTest::SeatToRoll() const {
    std::string seats;
    for (const BasePlayer* seat : SeatList().GetSeats()) {
        if (seat->GetPlayerUI()->GetDice().IsTappable())
            seats += seat->GetColorId().stringId;
    }
    // Empty while no dice can be tapped. Two seats open at once would give a joined name such as
    // "RedYellow", which fails a turn check.
    return seats;
}

std::vector<int> MatchTest::PawnsOf(const std::string& color) const {
    return sim::ReadPositions().at(color);
}

}  // namespace Zuvo::Dadova
