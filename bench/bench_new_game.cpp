// The whole new game: six counties laid out and drawn, economics, values, names, opening position.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "landplot/landplot_library.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "state/random_source.h"

namespace gusherton {
namespace {

NewGameSettings Settings() {
    NewGameSettings settings;
    // The source tree's assets folder (the build gives the tree's place).
    settings.DataFolder = std::filesystem::path(GUSHERTON_SOURCE_DIR) / "assets";
    return settings;
}

// Pictures into memory only (no private folder), word lists read once beforehand.
void BM_InitializeNewGame(benchmark::State& state) {
    const WordLists words = LoadWordLists(Settings().DataFolder);
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = GameState::Create();
        SeededRandomSource random(seed);
        LandplotLibrary library(seed++);
        NewGameHost host;
        state.ResumeTiming();
        benchmark::DoNotOptimize(InitializeNewGame(*game, random, library, host, Settings(), words));
    }
}
BENCHMARK(BM_InitializeNewGame)->Unit(benchmark::kMillisecond);

// As at start-up: the word lists read from their files and the six pictures written as BMP files.
void BM_InitializeNewGameWithFiles(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "gusherton-bench-new-game";
    NewGameSettings settings = Settings();
    settings.PrivateFolder = folder;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = GameState::Create();
        SeededRandomSource random(seed);
        LandplotLibrary library(seed++);
        NewGameHost host;
        state.ResumeTiming();
        benchmark::DoNotOptimize(InitializeNewGame(*game, random, library, host, settings));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_InitializeNewGameWithFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gusherton
