/*
 * Plays one decision table through the real match scene: each case loads a position, hands the
 * seat to play to the bot, rolls given dice and compares the pawns afterwards. The cases share the
 * scene and run one after another, so each sets its own difficulty after loading.
 */
#include "match/bots/bot.h"

#include "match/seats/i_player.h"
#include "match_test.h"

namespace Zuvo::Dadova {
namespace {

constexpr BotDifficultyData kSharp{100, true, true, true, true};
constexpr BotDifficultyData kMerciful{0, true, true, true, true};
constexpr BotDifficultyData kCautious{.inlcudeRiskChecker = true};
constexpr BotDifficultyData kNoRecord{};
constexpr double kOneDecision = 2.1;

using BotTest = MatchTest;

TEST_F(BotTest, ChoosesByItsHandlersAmongWhatAPersonWouldBeOffered) {
    struct Case {
        const char* name;
        BotDifficultyData difficulty;
        GamePlayData match;
        std::pair<int, int> dice;
        const char* afterwards;
        int decisions = 1;
    };
    // Red is the seat to play in every duel; Yellow is there as prey, as a threat or with no pawns
    // placed.
    const auto duel = [](std::vector<int> red, std::vector<int> yellow,
                         GameMode variant = GameMode::Classic) {
        return SavedMatch({{"Red", red}, {"Yellow", yellow}}, variant);
    };
    // The same Red pawns and Yellow 6 as in the capture case, but played in teams. Here Red passes
    // the capture by and plays the 4 instead, 37 to 41.
    const Table teams{{"Red", {37, 4}}, {"Green", {}}, {"Yellow", {6}}, {"Blue", {}}};
    // Yellow's 6 lies on Red's 40. So 37 captures with a 3, while 36 first needs the 1 to reach 37
    // and leaves the 3 for the capture.
    const Case cases[] = {
        {"leaves the base first", kSharp, duel({37}, {6}), {5, 3}, "Red 37 0"},
        {"captures", kSharp, duel({37, 4}, {6}), {3, 4}, "Red 40 4"},
        {"sets a capture up with the other die", kSharp, duel({1, 36}, {6}), {3, 1}, "Red 1 37"},
        {"but not with a doublet", kSharp, duel({1, 36}, {6}), {2, 2}, "Red 3 36"},
        {"goes for safety when it lets a capture pass", kMerciful, duel({37, 4}, {6}), {3, 4}, "Red 41 4"},
        {"spares its team-mate", kSharp, SavedMatch(teams, GameMode::Classic, true), {3, 4}, "Red 41 4"},
        {"saves its most advanced exposed pawn",
         kSharp,
         duel({10, 30, 20, 34}, {}),
         {2, 4},
         "Red 10 34 20 34"},
        {"runs from a threat", kCautious, duel({10, 39}, {2}), {2, 6}, "Red 10 41"},
        {"but not into a worse one", kCautious, duel({10, 39}, {2}), {6, 4}, "Red 14 39"},
        {"opens a blockade on a double five", kSharp, duel({20, 20}, {}), {5, 5}, "Red 25 20"},
        {"plays on with the pawn that opened one",
         kSharp,
         duel({41}, {7}, GameMode::Spanish),
         {2, 2},
         "Red 45"},
        {"moves even with every handler off", kNoRecord, duel({8}, {}), {1, 2}, "Red 11", 2},
    };
    GoHome();
    for (const Case& position : cases) {
        SCOPED_TRACE(position.name);
        Load(position.match);
        InScene<Bot>().SetDifficulty(position.difficulty);
        ActiveSeat().SetCanControllByBot(true);
        Roll(position.dice.first, position.dice.second);
        // The last case checks both dice, 8 + 1 + 2 = 11, so it waits for two decisions, 4.2 in
        // all.
        game.Wait(position.decisions * kOneDecision);
        Play(position.afterwards);
    }
}

}  // namespace
}  // namespace Zuvo::Dadova
