/*
 * Tests the board rules as tables of positions, each with a short script that plays and checks at
 * once. PlayAll loads the positions one after another and hands each script to Play. In a script,
 * offers lists the open moves as pawn:steps, says expects a message, and a colour with numbers
 * states where its pawns stand, those left out being in the base. Both variants run the same
 * tables, apart from the last test, which splits by variant.
 */
#include "match_test.h"

// Red's route index i is the same cell as Green's i - 17, Yellow's i - 34 and Blue's i - 51, modulo 68.
// Indexes 0, 7, 12, 17, 24, 29, 34, 41, 46, 51, 58 and 63 are safety spaces; 64 to 70 are the home column.
namespace Zuvo::Dadova {
namespace {

struct Case {
    const char* name;
    Table table;
    const char* script;
    bool isTeamMatch = false;
};

class RulesTest : public MatchTest, public testing::WithParamInterface<GameMode> {
protected:
    void PlayAll(const std::vector<Case>& cases) {
        GoHome();
        for (const Case& position : cases) {
            SCOPED_TRACE(position.name);
            Load(SavedMatch(position.table, GetParam(), position.isTeamMatch));
            Play(position.script);
        }
    }
};

TEST_P(RulesTest, LeavingTheBase) {
    // A five, on one die or as the sum, must bring a pawn out while the exit is free, so no other
    // move is offered. With 3 and 5 the pawns in the base come first, and only then is the 3
    // offered. Two own pawns on 0 shut the exit until one of them moves on.
    PlayAll({
        {"no five, no move", {{"Red", {}}, {"Yellow", {}}}, "roll 6 3; turn Yellow; Red"},
        {"a five must bring a pawn out, and leaves the other die",
         {{"Red", {20, 71}}, {"Yellow", {}}},
         "roll 3 5; offers 2:out 3:out; move 3 out; offers 0:3 3:3; move 3 3; Red 20 71 -1 3; turn Yellow"},
        {"a sum of five spends both dice",
         {{"Red", {20}}, {"Yellow", {}}},
         "roll 1 4; offers 1:out 2:out 3:out; move 1 out; Red 20 0; turn Yellow"},
        {"two fives bring two out",
         {{"Red", {}}, {"Yellow", {}}},
         "roll 5 5; move 0 out; offers 1:out 2:out 3:out; move 1 out; Red 0 0; turn Red"},
        {"a blockade on the exit keeps the base shut until it opens",
         {{"Red", {0, 0}}, {"Yellow", {}}},
         "roll 5 1; offers 0:1 0:5 1:1 1:5; move 0 1; offers 2:out 3:out"},
        {"with an empty base a five is a move",
         {{"Red", {1, 71, 71, 71}}, {"Yellow", {}}},
         "roll 2 3; offers 0:2 0:3"},
    });
}

TEST_P(RulesTest, CapturesAndHomeArrivals) {
    // In the first position Yellow's 6 is Red's 40, so 37 + 3 captures, the twenty takes pawn 1
    // from 2 to 22, and the six takes pawn 0 to 46. In the last, Yellow's 64 would convert to
    // Red's 30 by the same shift, but it lies in Yellow's home column and is not captured.
    PlayAll({
        {"the twenty comes before the other die",
         {{"Red", {37, 2}}, {"Yellow", {6}}},
         "roll 3 6; move 0 3; Yellow; says Red captures Yellow's pawn and moves 20; offers 0:20 1:20; move 1 "
         "20;"
         "offers 0:6 1:6; move 0 6; Red 46 22; turn Yellow"},
        {"a twenty that nobody can move is lost",
         {{"Red", {52}}, {"Yellow", {21}}},
         "roll 3 4; move 0 3; says but cannot move 20; offers 0:4"},
        {"a bonus can capture again",
         {{"Red", {1}}, {"Yellow", {37, 57}}},
         "roll 2 6; move 0 2; move 0 20; Yellow; offers 0:20"},
        {"passing over captures nothing",
         {{"Red", {37}}, {"Yellow", {6}}},
         "roll 4 6; move 0 4; Yellow 6; offers 0:6"},
        {"home takes the exact count and earns ten",
         {{"Red", {68, 30}}, {"Yellow", {}}},
         "roll 3 4; offers 0:3 1:3 1:4; move 0 3; says and moves 10; offers 1:10; move 1 10; offers 1:4"},
        {"too long a roll is refused",
         {{"Red", {68, 30}}, {"Yellow", {}}},
         "roll 4 6; tap 0; says exact count"},
        {"a ten that nobody can move is lost",
         {{"Red", {68, 65}}, {"Yellow", {}}},
         "roll 3 1; move 0 3; says but cannot move 10; offers 1:1"},
        {"the home column is out of reach",
         {{"Red", {28}}, {"Yellow", {64}}},
         "roll 2 6; move 0 2; Yellow 64; offers 0:6"},
    });
}

TEST_P(RulesTest, Blockades) {
    // A blockade is two pawns on one cell outside the home column. The first one stands on Red's
    // 40, so Red may go from 37 to 39 but not to 41. It stops a bonus too: the capture on 36 earns
    // a twenty that would pass the pair on 49, so only the 1 is left to play.
    PlayAll({
        {"nobody passes or lands",
         {{"Red", {37}}, {"Yellow", {6, 6}}},
         "roll 2 4; offers 0:2; move 0 2; turn Yellow; roll 1 2; move 0 1; move 1 2; roll 4 6; offers 0:4 "
         "0:6"},
        {"not even its own colour",
         {{"Red", {8, 10, 10}}, {"Yellow", {}}},
         "roll 2 6; offers 1:2 1:6 2:2 2:6; tap 0; says Blockade ahead; move 1 6; offers 0:2 1:2 2:2"},
        {"it stops a bonus", {{"Red", {33}}, {"Yellow", {2, 15, 15}}}, "roll 3 1; move 0 3; offers 0:1"},
        {"two in the home column are none",
         {{"Red", {62, 65, 65}}, {"Yellow", {}}},
         "roll 4 4; offers 0:4 1:4 2:4"},
        {"a doublet opens it, and the pawn left behind waits",
         {{"Red", {2, 20, 20}}, {"Yellow", {}}},
         "roll 3 3; offers 1:3 2:3; move 1 3; offers 0:3 1:3; move 0 3; roll 1 2; offers 0:1 0:2 1:1 1:2 2:1 "
         "2:2"},
        {"opening comes before leaving the base",
         {{"Red", {20, 20}}, {"Yellow", {}}},
         "roll 5 5; offers 0:5 1:5; move 0 5; offers 2:out 3:out"},
        {"a second blockade keeps both its pawns in play",
         {{"Red", {2, 2, 20, 20}}, {"Yellow", {}}},
         "roll 3 3; offers 0:3 1:3 2:3 3:3; move 2 3; offers 0:3 1:3 2:3"},
        {"one that cannot open stays", {{"Red", {2, 38, 38}}, {"Yellow", {6, 6}}}, "roll 3 3; offers 0:3"},
    });
}

TEST_P(RulesTest, DoubletsAndTurns) {
    // In the last position Red gets home with its first two and keeps the doublet's extra roll,
    // but plays Yellow's pawn with it: 2 + 3 = 5 is Green's 22, and the twenty and the six then
    // bring the pawn to 31.
    PlayAll({
        {"a doublet rolls again even without a move",
         {{"Red", {}}, {"Yellow", {}}},
         "roll 2 2; turn Red; roll 1 2; turn Yellow"},
        {"the streak ends with the turn",
         {{"Red", {}}, {"Yellow", {1}}},
         "roll 2 2; roll 3 3; roll 1 2; roll 1 1; offers 0:1"},
        {"the third doublet ends the turn with nobody to punish",
         {{"Red", {70, 70, 71, 71}}, {"Yellow", {}}},
         "roll 2 2; roll 3 3; roll 1 1; turn Yellow; Red 70 70 71 71"},
        {"a finished seat is skipped, doublet or not",
         {{"Red", {69, 71, 71, 71}}, {"Green", {}}, {"Yellow", {}}},
         "roll 2 2; move 0 2; turn Green; roll 1 2; turn Yellow; roll 1 2; turn Green"},
        {"team-mates capture each other",
         {{"Red", {37}}, {"Green", {}}, {"Yellow", {6}}, {"Blue", {}}},
         "roll 3 6; move 0 3; Yellow",
         true},
        {"a finished seat plays its team-mate's pawns",
         {{"Red", {69, 71, 71, 71}}, {"Green", {22}}, {"Yellow", {2}}, {"Blue", {}}},
         "roll 2 2; move 0 2; turn Red; roll 3 6; move 0 3; Green; move 0 20; move 0 6; Yellow 31; turn "
         "Green",
         true},
    });
}

TEST_P(RulesTest, WhereTheVariantsDiffer) {
    // Yellow's 7 is Red's 41, a safety space three steps ahead of pawn 0. Classic refuses the
    // landing, while Spanish lets both stand there as a blockade, which then stops pawn 1 on 36.
    const Table onStar{{"Red", {38, 36}}, {"Yellow", {7}}};
    // Yellow's 34 is Red's 0, the exit, where Classic captures and Spanish does not.
    const Table onExit{{"Red", {}}, {"Yellow", {34}}};
    // At the third doublet pawn 0 has moved last and stands on 1 + 4 = 5, while pawn 1 on 30 leads
    // the track, as 66 is in the home column. Classic sends back pawn 1, Spanish pawn 0.
    const Table leaders{{"Red", {1, 30, 66}}, {"Yellow", {}}};
    // Pawn 0 gets to 59 + 1 + 1 + 2 + 2 = 65, in the home column. Classic then punishes the pawn
    // on 30, Spanish nobody.
    const Table nearColumn{{"Red", {59, 30}}, {"Yellow", {}}};
    if (GetParam() == GameMode::Classic) {
        PlayAll({
            {"a held safety space is closed", onStar, "roll 3 6; offers 0:6 1:3 1:6"},
            {"leaving the base captures on the exit", onExit, "roll 5 1; move 0 out; Yellow; offers 0:20"},
            {"the leader on the track is punished", leaders,
             "roll 1 1; move 0 1; move 0 1; roll 1 1; move 0 1; move 0 1; roll 1 1; says Three doubles; Red "
             "5 -1 66; turn Yellow"},
            {"the home column protects only itself", nearColumn,
             "roll 1 1; move 0 1; move 0 1; roll 2 2; move 0 2; move 0 2; roll 1 1; Red 65"},
        });
        return;
    }
    PlayAll({
        {"two colours share a safety space and block it", onStar,
         "roll 3 6; move 0 3; Yellow 7; offers 0:6; move 0 6"},
        {"a doublet opens a shared blockade",
         {{"Red", {41, 2}}, {"Yellow", {7}}},
         "roll 2 2; says Red must open the blockade; offers 0:2; move 0 2; offers 0:2 1:2"},
        {"leaving the base captures nobody", onExit, "roll 5 1; move 0 out; Yellow 34; offers 0:1"},
        {"the pawn moved last is punished", leaders,
         "roll 1 1; move 0 1; move 0 1; roll 1 1; move 0 1; move 0 1; roll 1 1; Red -1 30 66; turn Yellow"},
        {"unless it has reached its home column", nearColumn,
         "roll 1 1; move 0 1; move 0 1; roll 2 2; move 0 2; move 0 2; roll 1 1; Red 65 30; turn Yellow"},
    });
}

INSTANTIATE_TEST_SUITE_P(BothVariants, RulesTest, testing::Values(GameMode::Classic, GameMode::Spanish),
                         [](const auto& run) {
                             // GoogleTest puts this into the test's name, so it has to differ
                             // between the variants and hold only letters, digits or underscores.
                             return run.param == GameMode::Classic ? "Classic" : "Spanish";
                         });

}  // namespace
}  // namespace Zuvo::Dadova
