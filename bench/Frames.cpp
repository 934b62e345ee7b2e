#include "engine/draw/Renderer.h"
#include "engine/host/Screenshot.h"
#include "support/Level.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;
using namespace support;

// One iteration draws one frame, and the next comes a quarter of a second of play later. The counts are the highest.
void DrawAsItPlays(benchmark::State& state, TestGame& game, const std::function<void()>& play)
{
    DrawCounts most = DrawOffscreen();
    for ([[maybe_unused]] auto frame : state) {
        const DrawCounts counts = DrawOffscreen();

        state.PauseTiming();
        most.drawCalls = std::max(most.drawCalls, counts.drawCalls);
        most.quads = std::max(most.quads, counts.quads);
        play();
        game.Advance(0.25);
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["quads"] = most.quads;
}

void BM_DrawHome(benchmark::State& state)
{
    GameAtHome game{Save{}.Level(19).Hero(12).Board({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1})};
    DrawAsItPlays(state, game, [] {});
}
BENCHMARK(BM_DrawHome)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first half minute of a real level, with its HUD. The arguments are the level and the hero.
void BM_DrawBattle(benchmark::State& state)
{
    GameAtHome game{Save{}.Level(static_cast<int>(state.range(0))).Hero(static_cast<int>(state.range(1)))};
    StartLevel(game);
    AwaitWave(game);
    DrawAsItPlays(state, game, [&] { KeepShooting(game); });
}
BENCHMARK(BM_DrawBattle)->Args({19, 12})->Args({60, 30})->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();

}
