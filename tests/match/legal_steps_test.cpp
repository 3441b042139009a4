// The rules as a value: no window, scene or clock, only states and steps.
#include <gmock/gmock.h>

#include <random>

#include "core/constants.h"
#include "core/json/json.h"
#include "match/rules/board_view.h"
#include "match/rules/legal_steps.h"
#include "match/rules/match_state_record.h"
#include "stored_forms.h"

namespace Zuvo::Dadova::Rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Colour numbers, not places in `seats`: Yellow is colour 2 but sits at seats[1] in a two-seat
// match. `ranking` holds colour numbers while `turn` counts seats, so it is 1, not 2, once Red's
// turn is over.
constexpr int kRed = 0, kYellow = 2;
// Pawn numbers: Red's are 0 to 3, Green's 4 to 7, Yellow's 8 to 11.
constexpr int kYellowPawn = 8;
// The route index of a finished pawn, which has to be reached exactly: from 68 a 3 gives 71, and a
// 4 is refused.
constexpr int kHome = 71;

// Red against Yellow, Red to roll; the pawns are placed by route index, all others in their base.
MatchState TwoSeats(GameMode variant, std::array<int, 4> red, std::array<int, 4> yellow = {-1, -1, -1, -1}) {
    // Only the pawns are written over below; the turn, the rolls and the bonus flags stay as New
    // sets them.
    MatchState state = MatchState::New({variant, PlayMode::TwoPlayer}, {kRed, kYellow});
    state.seats[0].pawns = red;
    state.seats[1].pawns = yellow;
    return state;
}

MatchState Roll(const MatchState& state, int first, int second) {
    Applied applied = Apply(state, Step::Roll({first, second}));
    EXPECT_TRUE(applied) << applied.refusal;
    return *applied.state;
}

MatchState Take(const MatchState& state, const Step& step) {
    Applied applied = Apply(state, step);
    EXPECT_TRUE(applied) << Describe(step) << ": " << applied.refusal;
    // After a refusal the test goes on from the state it had, with the failure already reported.
    return applied ? *applied.state : state;
}

// An empty `yellow` list in a row fills all four places with 0, the first cell of the route, and
// not with -1, the base. Yellow's 0 is Red's 34 (41 - 7), so such a row has to keep Red's path
// clear of that cell, as 10 to 15 and 60 to 80 do.
struct MoveCase {
    const char* name;
    GameMode variant;
    std::array<int, 4> red, yellow;
    int amount;
    // Empty when the move is allowed. BlockedAndTooLong fixes which reason wins when two apply: 60
    // + 20 = 80 overshoots 71, but the pair on 62 is what gets reported.
    const char* refusal;
};

// Red's pawn 0 moves. Red's route index 41 is Yellow's 7, a safety space; Red's 36 is Yellow's 2, an
// ordinary cell.
const MoveCase kMoveCases[] = {
    {"EndsHome", GameMode::Classic, {68, -1, -1, -1}, {}, 3, ""},
    {"PassesHome", GameMode::Classic, {68, -1, -1, -1}, {}, 4, Constants::CROSSINGHOME},
    {"BeforeItsOwnBlockade", GameMode::Classic, {10, 12, 12, -1}, {}, 1, ""},
    {"OntoItsOwnBlockade", GameMode::Classic, {10, 12, 12, -1}, {}, 2, Constants::BLOCKADEAHEAD},
    {"PastItsOwnBlockade", GameMode::Classic, {10, 12, 12, -1}, {}, 5, Constants::BLOCKADEAHEAD},
    {"BlockedAndTooLong", GameMode::Classic, {60, 62, 62, -1}, {}, 20, Constants::BLOCKADEAHEAD},
    {"ClassicSafetyTaken",
     GameMode::Classic,
     {38, -1, -1, -1},
     {7, -1, -1, -1},
     3,
     Constants::ENEMYEOCCUPIEDSAFETYSPACE},
    {"SpanishSafetyShared", GameMode::Spanish, {38, -1, -1, -1}, {7, -1, -1, -1}, 3, ""},
    {"OntoAnotherColour", GameMode::Classic, {33, -1, -1, -1}, {2, -1, -1, -1}, 3, ""},
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside MoveCase.
void PrintTo(const MoveCase& move, std::ostream* out) {
    *out << move.name;
}

class MoveCheckTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveCheckTest, GivesTheRefusalOfTheRules) {
    const MoveCase& move = GetParam();
    const MatchState state = TwoSeats(move.variant, move.red, move.yellow);
    const BoardView board(state, RuleBook::Standard());
    // The board is asked about an amount directly, without a roll, so a row can use one that no
    // die shows, such as 20.
    EXPECT_EQ(board.MoveRefusal(0, move.amount), move.refusal);
    EXPECT_EQ(board.CanMove(0, move.amount), std::string(move.refusal).empty());
}

// The row's name ends the test's name, so it has to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, MoveCheckTest, testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return info.param.name; });

TEST(LegalStepsTest, AFiveOffersOnlyThePawnsInTheBaseAndWhatIsLeftIsPlayedAfter) {
    MatchState state = Roll(TwoSeats(GameMode::Classic, {20, -1, -1, -1}), 5, 3);
    // Pawn 0 could go 3 or 5 from 20, but neither is offered while the 5 can still bring a pawn
    // out.
    EXPECT_THAT(LegalSteps(state),
                UnorderedElementsAre(Step::MoveOut(1), Step::MoveOut(2), Step::MoveOut(3)));
    state = Take(state, Step::MoveOut(2));
    EXPECT_THAT(state.rolls, ElementsAre(3));
    EXPECT_THAT(LegalSteps(state), UnorderedElementsAre(Step::Move(0, 3), Step::Move(2, 3)));
}

TEST(LegalStepsTest, RollsThatAddUpToFiveTakeAPawnOutAndAreSpentTogether) {
    const MatchState state =
        Take(Roll(TwoSeats(GameMode::Classic, {-1, -1, -1, -1}), 2, 3), Step::MoveOut(0));
    EXPECT_EQ(state.seats[0].pawns[0], 0);
    // The exit uses up both dice, 2 + 3, so nothing is left to play and the turn passes to
    // Yellow's seat, which has yet to roll.
    EXPECT_EQ(state.turn, 1);
    EXPECT_FALSE(state.rolled);
}

TEST(LegalStepsTest, ABlockadeOnTheExitKeepsThePawnsInTheBase) {
    // Red's own two pawns on 0 close the cell where a pawn comes out, so the 5 can only be walked.
    const MatchState state = Roll(TwoSeats(GameMode::Classic, {0, 0, -1, -1}), 5, 1);
    for (const Step& step : LegalSteps(state))
        EXPECT_EQ(step.kind, StepKind::Move) << Describe(step);
}

TEST(LegalStepsTest, ACaptureSendsThePawnHomeAndOffersItsBonusAlone) {
    const MatchState state =
        Take(Roll(TwoSeats(GameMode::Classic, {33, 10, -1, -1}, {2, -1, -1, -1}), 3, 1), Step::Move(0, 3));
    EXPECT_EQ(state.seats[1].pawns[0], kBaseIndex);
    // The bonus is queued behind the unplayed 1 but is played before it: the offer below holds
    // only twenties, 36 to 56 and 10 to 30.
    EXPECT_THAT(state.rolls, ElementsAre(1, Constants::KIll_BONUS));
    EXPECT_THAT(LegalSteps(state), UnorderedElementsAre(Step::Move(0, 20), Step::Move(1, 20)));
}

TEST(LegalStepsTest, ABonusThatNoPawnCanUseIsDropped) {
    // Red's 62 is Yellow's 28; no Red pawn can go 20 from there.
    const MatchState state =
        Take(Roll(TwoSeats(GameMode::Classic, {59, -1, -1, -1}, {28, -1, -1, -1}), 3, 1), Step::Move(0, 3));
    EXPECT_EQ(state.seats[1].pawns[0], kBaseIndex);
    EXPECT_THAT(state.rolls, ElementsAre(1));
    // The capture on 62 earned a 20, but 62 + 20 = 82 is past 71 and the other pawns are in the
    // base. Dropping the bonus frees the 1 that would otherwise wait behind it.
    EXPECT_THAT(LegalSteps(state), ElementsAre(Step::Move(0, 1)));
}

TEST(LegalStepsTest, InTheSpanishRulesASafetySpaceIsShared) {
    const MatchState state =
        Take(Roll(TwoSeats(GameMode::Spanish, {38, -1, -1, -1}, {7, -1, -1, -1}), 3, 1), Step::Move(0, 3));
    EXPECT_EQ(state.seats[1].pawns[0], 7);
    // Both pawns now stand on Red's 41, and with no capture there is no bonus beside the leftover
    // 1.
    EXPECT_THAT(state.rolls, ElementsAre(1));
}

TEST(LegalStepsTest, AFirstArrivalHomeEarnsTenForAnotherPawn) {
    const MatchState state = Take(Roll(TwoSeats(GameMode::Classic, {68, 5, -1, -1}), 3, 1), Step::Move(0, 3));
    EXPECT_TRUE(state.seats[0].homeBonus[0]);
    // The ten comes before the leftover 1, and only pawn 1 can use it, from 5 to 15: pawn 0 is
    // home and the others are in the base.
    EXPECT_THAT(LegalSteps(state), ElementsAre(Step::Move(1, 10)));
}

TEST(LegalStepsTest, TheThirdDoubletSendsBackThePawnNearestHomeAndEndsTheTurn) {
    MatchState classic = TwoSeats(GameMode::Classic, {30, 65, kHome, -1});
    // Two doublets already count, so the 4 and 4 rolled next are the third.
    classic.doubletStreak = 2;
    const MatchState punished = Roll(classic, 4, 4);
    // Pawn 1 on 65 is further on, but its home column shields it and pawn 2 has finished, so the
    // penalty falls on the pawn at 30.
    EXPECT_EQ(punished.seats[0].pawns, (std::array{-1, 65, kHome, -1}));
    EXPECT_EQ(punished.turn, 1);
    EXPECT_EQ(punished.doubletStreak, 0);

    MatchState spanish = classic;
    spanish.settings.gameMode = GameMode::Spanish;
    spanish.seats[0].lastMoved = 1;  // in its home column, beyond the penalty
    // The Spanish penalty looks at the pawn moved last. That one is shielded, and no other pawn
    // pays in its place, so all four stay where they were.
    EXPECT_EQ(Roll(spanish, 4, 4).seats[0].pawns, spanish.seats[0].pawns);
}

TEST(LegalStepsTest, ADoubletBreaksABlockadeAndThePawnLeftBehindSitsOutTheRoll) {
    MatchState state = Roll(TwoSeats(GameMode::Classic, {10, 10, 20, -1}), 3, 3);
    // Pawn 2 could go from 20 to 23 but has to wait until the pair on 10 is broken.
    EXPECT_THAT(LegalSteps(state), UnorderedElementsAre(Step::Move(0, 3), Step::Move(1, 3)));
    state = Take(state, Step::Move(0, 3));
    // Pawn 1 stayed behind on 10 and is barred from the second 3, while pawn 0 may move again,
    // from 13 to 16.
    EXPECT_THAT(state.barred, ElementsAre(1));
    EXPECT_THAT(LegalSteps(state), UnorderedElementsAre(Step::Move(0, 3), Step::Move(2, 3)));
    state = Take(state, Step::Move(2, 3));
    EXPECT_EQ(state.turn, 0) << "a doublet rolls again";
    EXPECT_FALSE(state.rolled);
    EXPECT_THAT(state.barred, IsEmpty());
}

TEST(LegalStepsTest, AFinishedSeatOfATeamPlaysItsTeamMatesPawns) {
    MatchState state = MatchState::New({GameMode::Classic, PlayMode::Team}, {0, 1, 2, 3});
    state.seats[0].pawns = {kHome, kHome, kHome, kHome};
    // The pawns were put home by hand and not by steps, so the seat has to be entered as finished
    // by hand too.
    state.ranking = {kRed};
    state.seats[2].pawns = {10, -1, -1, -1};
    EXPECT_THAT(LegalSteps(Roll(state, 6, 1)),
                UnorderedElementsAre(Step::Move(kYellowPawn, 1), Step::Move(kYellowPawn, 6)));
}

TEST(LegalStepsTest, TheLastPawnHomeEndsTheMatchWithEveryoneRanked) {
    const MatchState state =
        Take(Roll(TwoSeats(GameMode::Classic, {kHome, kHome, kHome, 68}), 3, 2), Step::Move(3, 3));
    // The 2 is still unplayed and Yellow has no pawn home, yet the match ends at once and Yellow
    // is ranked last.
    EXPECT_TRUE(state.over);
    EXPECT_THAT(state.ranking, ElementsAre(kRed, kYellow));
    EXPECT_THAT(LegalSteps(state), IsEmpty());
}

TEST(LegalStepsTest, AStepOutsideTheRulesIsRefusedWithTheReason) {
    const MatchState fresh = TwoSeats(GameMode::Classic, {10, 10, 20, -1});
    EXPECT_EQ(Apply(fresh, Step::Roll({7, 1})).refusal, "a die shows 1 to 6");
    EXPECT_EQ(Apply(fresh, Step::Roll({3})).refusal, "a roll is two dice");
    EXPECT_EQ(Apply(fresh, Step::Move(0, 3)).refusal, "the seat has not rolled");
    const MatchState rolled = Roll(fresh, 3, 3);
    EXPECT_EQ(Apply(rolled, Step::Roll({1, 2})).refusal, "the seat has rolled already");
    EXPECT_EQ(Apply(rolled, Step::Move(kYellowPawn, 3)).refusal, "that pawn is not the seat's to move");
    EXPECT_EQ(Apply(rolled, Step::Move(0, 4)).refusal, "the seat has no such roll");
    // The 3 is there and the way is free, but the pair on 10 has to be broken first.
    EXPECT_EQ(Apply(rolled, Step::Move(2, 3)).refusal, "the rules offer that pawn no such step now");
    // From 9 a 4 would pass the pair on 12, so the refusal gives the board's own reason and not
    // the general one above.
    EXPECT_EQ(Apply(Roll(TwoSeats(GameMode::Classic, {9, 12, 12, -1}), 4, 1), Step::Move(0, 4)).refusal,
              Constants::BLOCKADEAHEAD);
}

// The record that this version saves, read as a state, gives the game's offer and its next position, and is
// written back in the same keys.
TEST(MatchRecordTest, ASavedMatchAndARoomsMatchAreReadAndWrittenBackAlike) {
    for (const char* text : {kSavedMatch, kRoomMatch}) {
        const auto record = Utility::DeserializeObject<GamePlayData>(text);
        GamePlayData written = ToRecord(FromRecord(record));
        // A MatchState does not carry the names and the bot flags, so they are copied over to let
        // the comparison cover everything else.
        written.userNames = record.userNames;
        written.canControllByBot = record.canControllByBot;
        written.deactiveBot = record.deactiveBot;
        EXPECT_EQ(Utility::SerializeObject(written), Utility::SerializeObject(record));
    }
    const MatchState saved = FromRecord(Utility::DeserializeObject<GamePlayData>(kSavedMatch));
    EXPECT_THAT(LegalSteps(saved), ElementsAre(Step::Move(1, 2)));
    const MatchState moved = Take(saved, Step::Move(1, 2));
    EXPECT_EQ(moved.seats[0].pawns, (std::array{3, 7, -1, -1}));
    EXPECT_EQ(moved.turn, 0);
}

TEST(MatchRecordTest, EveryStateOfAMatchComesBackFromItsRecord) {
    // A fixed seed replays the same match on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    MatchState state = MatchState::New({GameMode::Spanish, PlayMode::Team}, {0, 1, 2, 3});
    for (int steps = 0; !state.over; ++steps) {
        // Turns a match that never ends into a failure instead of a hang.
        ASSERT_LT(steps, 20'000);
        ASSERT_EQ(FromRecord(ToRecord(state)), state);
        std::vector<Step> legal = LegalSteps(state);
        // Relies on a match that is not over offering at least one step; an empty list would make
        // this a division by zero.
        Step step = legal[random() % legal.size()];
        // The offer to roll stands for any throw, so the dice are filled in here.
        if (step.kind == StepKind::Roll)
            step.dice = {static_cast<int>(random() % 6 + 1), static_cast<int>(random() % 6 + 1)};
        state = Take(state, step);
    }
    EXPECT_EQ(state.ranking.size(), 4u);
}

TEST(MatchRecordTest, ARecordThatDoesNotHoldTogetherIsRefused) {
    auto record = Utility::DeserializeObject<GamePlayData>(kSavedMatch);
    record.PlayerIds[1] = "Purple";
    EXPECT_THROW(FromRecord(record), std::invalid_argument);
    // Now the name is a real colour, but one that the first seat already has.
    record.PlayerIds[1] = "Red";
    EXPECT_THROW(FromRecord(record), std::invalid_argument);
}

}  // namespace
}  // namespace Zuvo::Dadova::Rules
