/*
 * Times a leaderboard inside a driven game: each frame while it scrolls, and the tap that opens
 * it. Both benchmarks reach it through OpenEventsPage. The scrolling one draws with a painter of
 * its own into memory and keeps every frame's time, because the slowest frames would vanish in an
 * average.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "drive/driver.h"
#include "engine/draw/painter.h"
#include "engine/input/input_dispatcher.h"

namespace {

constexpr engine::Vec2 kScreen{540, 960};

void OpenEventsPage(drive::Driver& game) {
    game.Set("CanShow", 1);
    game.Set("CanShowLanguageSelectionView", 1);
    game.Set("RunningTutorialIndexKey", -1);
    game.Wait(3);
    game.Tap("Tabs/Events");
    game.Wait(1);
}

// Frames of a board of 100 rows that the wheel scrolls from end to end and back, rows not yet seen included.
// With the argument 1 the processor also fills every pixel, which is otherwise the graphics card's work.
void ScrollLeaderboardFrame(benchmark::State& state) {
    constexpr int kFramesEachWay = 240;
    drive::Driver game;
    OpenEventsPage(game);
    game.Tap("KillEvent");
    engine::Runtime& runtime = game.GetApp().GetRuntime();

    // With the argument 0 the surface is a single pixel, so almost nothing is filled, though the
    // painter is still told to draw for kScreen.
    const glm::ivec2 size = state.range(0) ? kScreen : engine::Vec2{1, 1};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    // Draws into the surface, so it is declared after it and destroyed before it.
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    engine::Painter painter(renderer.get());
    painter.DrawFrame(runtime.GetRoot(), kScreen);

    std::vector<double> millis;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The frames timed so far choose the direction: 0 to 239 give -0.5, 240 to 479 give 0.5,
        // so the 480 iterations make one trip each way.
        runtime.GetInput().Wheel({540, 1200}, millis.size() / kFramesEachWay % 2 ? 0.5f : -0.5f);
        game.Step();
        painter.DrawFrame(runtime.GetRoot(), kScreen);
        // The renderer may queue its commands; flushing puts the drawing itself inside the
        // measured time.
        SDL_RenderFlush(renderer.get());
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(millis);
    // Of 480 sorted frames this is index 475, the fifth slowest.
    state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    state.counters["worst_ms"] = millis.back();
}
BENCHMARK(ScrollLeaderboardFrame)->Arg(0)->Arg(1)->Iterations(480)->Unit(benchmark::kMillisecond);

void OpenLeaderboard(benchmark::State& state) {
    for (auto _ : state) {
        // Starting a game and reaching the page are kept out of the time.
        state.PauseTiming();
        drive::Driver game;
        OpenEventsPage(game);
        state.ResumeTiming();
        game.Tap("KillEvent");
    }
}
BENCHMARK(OpenLeaderboard)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
