/*
 * Measures how fast whole matches can be simulated, and how often the shipped bot beats a random
 * mover. The first benchmark runs a separate simulation for each iteration. The second keeps one
 * driven game and plays match after match in it, with bots on both seats and the bot's difficulty
 * set again before each roll.
 */
#include <benchmark/benchmark.h>

#include "core/shell/scene_handler.h"
#include "drive/driver.h"
#include "match/bots/bot.h"
#include "match/dice/dice.h"
#include "match/lookup.h"
#include "match/results/game_over_handler.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "match/turns/game_manager.h"
#include "screens/match/base_player_ui.h"
#include "sim/simulation.h"

namespace {

using namespace Zuvo;
using namespace Zuvo::Dadova;

// "speed" is game seconds for each second of ours, at 60 frames a game second. The aim is 1,000.
void FourPlayerMatch(benchmark::State& state) {
    sim::Options options{.mode = PlayMode::FourPlayer};
    double gameSeconds = 0;
    for (auto _ : state) {
        const sim::Report report = sim::Simulate(options);
        // One bad match stops the benchmark with an error, so no speed is reported from a partial
        // run.
        if (!report.IsClean())
            return state.SkipWithError("The match did not end cleanly");
        gameSeconds += report.gameSeconds;
        // Without a new seed every iteration would simulate with the same options.
        ++options.seed;
    }
    // The rate divides by elapsed time, which UseRealTime makes wall time: 6,000 game seconds in 6
    // real ones give 1,000.
    state.counters["speed"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(FourPlayerMatch)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// Two bots at a pass-and-play table: the one that the game ships against one that moves at random.
bool DoesTheShippedBotWin(drive::Driver& game, GameMode variant, const std::string& shippedColor) {
    InHome<GameManager>().LoadOfflineGame({variant, PlayMode::TwoPlayer},
                                          {{"Red", "Yellow"}, {"Red", "Yellow"}});
    // The seats below are looked up only once the change of scene is over.
    while (InHome<SceneHandler>().IsInTransition())
        game.Step();
    for (BasePlayer* seat : SeatList().GetSeats())
        seat->SetCanControllByBot(true);
    const BotDifficultyData shipped = InHome<BotDifficultyHandler>().botDifficultyData;
    for (; !InScene<GameOverHandler>().IsGameOver; game.Step()) {
        IPlayer& seat = ActiveSeat();
        if (Dice& dice = seat.GetPlayerUI()->GetDice(); dice.IsTappable()) {
            const bool isShipped = seat.GetColorId().stringId == shippedColor;
            // Both seats share one Bot, so it must take on the difficulty of the seat in turn
            // before that seat's dice roll. In frames where the dice cannot be tapped, the loop
            // only steps the game.
            InScene<Bot>().SetDifficulty(isShipped ? shipped : BotDifficultyData{.inlcudeRandomMover = true});
            dice.Roll();
        }
    }
    return SeatList().GetPlayerRank(shippedColor) == 0;
}

// "wins" is the shipped bot's share. The first roll and the variant alternate.
void BotAgainstRandomMover(benchmark::State& state) {
    drive::Driver game;
    game.Set("CanShow", 1);
    game.Set("CanShowLanguageSelectionView", 1);
    game.Set("RunningTutorialIndexKey", -1);
    game.Wait(10);
    int played = 0, won = 0;
    for (auto _ : state) {
        // Matches 0 to 3 are Classic as Red, Classic as Yellow, Spanish as Red and Spanish as
        // Yellow, then the cycle repeats, so 1,000 iterations play each pairing 250 times.
        won += DoesTheShippedBotWin(game, played / 2 % 2 ? GameMode::Spanish : GameMode::Classic,
                                    played % 2 ? "Yellow" : "Red");
        ++played;
    }
    state.counters["wins"] = static_cast<double>(won) / played;
}
BENCHMARK(BotAgainstRandomMover)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
