// Whole games played headless by the scripted player: the new game, and the 120 months after it.
// The time of one turn is the time of BM_WholeGamePlay over its 119 turns (less the player's share,
// which BM_PlayerOrdersOnly shows).

#include <benchmark/benchmark.h>

#include "headless/headless_game.h"

namespace gusherton {
namespace {

using headless::HeadlessGame;

// A new game with seeded sources: six county maps, their pictures, plots, names and the markets.
void BM_NewGame(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        HeadlessGame game(seed++);
        benchmark::DoNotOptimize(game.Game->NetWorth[1]);
    }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond);

// Months 1 to 120 of one game: the player's orders and 120 turns (the last one ends the game).
// The new game is made before the timing starts and copied in (untimed) for every game.
void BM_WholeGamePlay(benchmark::State& state) {
    const HeadlessGame newGame(static_cast<uint64_t>(state.range(0)));
    HeadlessGame game(newGame);
    TurnHost host;
    uint64_t playSeed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game.Restart(newGame, playSeed++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(headless::PlayWholeGame(game, host));
    }
    state.counters["turns"] = benchmark::Counter(static_cast<double>(state.iterations()) * (kLastMonth - 1),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeGamePlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The player's share of a whole game: its orders of every month, with the turn itself done untimed.
void BM_PlayerOrdersOnly(benchmark::State& state) {
    const HeadlessGame newGame(1);
    HeadlessGame game(newGame);
    TurnHost host;
    uint64_t playSeed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game.Restart(newGame, playSeed++);
        state.ResumeTiming();
        while (game.Game->CurrentMonth < kLastMonth) {
            game.Player.PlayMonth(*game.Game);
            state.PauseTiming();
            AdvanceTurn(*game.Game, game.Random, host);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlayerOrdersOnly)->Unit(benchmark::kMillisecond);

// A whole game from the start: the new game, then its 120 months.
void BM_WholeGameWithNewGame(benchmark::State& state) {
    TurnHost host;
    uint64_t seed = 1;
    for (auto _ : state) {
        HeadlessGame game(seed++);
        benchmark::DoNotOptimize(headless::PlayWholeGame(game, host));
    }
}
BENCHMARK(BM_WholeGameWithNewGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gusherton
