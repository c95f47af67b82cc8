// Saving and loading a game of 120 months: a real game (new game, then 119 turns with a scripted
// player), and the largest file there can be (255 plots in every county, every month played).

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../tests/state/test_save_file_games.h"
#include "../tests/state/test_save_file_played.h"
#include "state/game_state.h"
#include "state/save_file.h"

namespace gusherton {
namespace {

const GameState& RealGame() {
    static const std::unique_ptr<GameState> game = played_games::PlayedGame(120, 120);
    return *game;
}

const GameState& LargestGame() {
    static const std::unique_ptr<GameState> game = save_samples::BuildSampleGame(120, 120, kMaxPlots, kMaxPlots);
    return *game;
}

const GameState& GameFor(const benchmark::State& state) { return state.range(0) == 0 ? RealGame() : LargestGame(); }

std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() / ("gusherton-bench-save-" + std::to_string(::getpid()) + ".sav");
}

void Label(benchmark::State& state, size_t bytes) {
    state.SetLabel(std::string(state.range(0) == 0 ? "real game" : "255 plots a county") + ", " +
                   std::to_string(bytes) + " bytes");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

// The file's bytes in memory.
void BM_EncodeSaveFile(benchmark::State& state) {
    const GameState& game = GameFor(state);
    size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> bytes = EncodeSaveFile(game);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    Label(state, size);
}
BENCHMARK(BM_EncodeSaveFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// SaveGame as the menu calls it: written beside the old file, flushed to disk, renamed over it.
void BM_SaveGame(benchmark::State& state) {
    const GameState& game = GameFor(state);
    const auto path = BenchFile();
    for (auto _ : state) {
        const SaveFileResult result = SaveGame(game, path);
        if (!result.Ok) state.SkipWithError(result.Message.c_str());
    }
    Label(state, static_cast<size_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Checking and applying the bytes of a file, into a game in play.
void BM_LoadSaveFile(benchmark::State& state) {
    const std::vector<uint8_t> bytes = EncodeSaveFile(GameFor(state));
    auto game = played_games::NewGame(7);
    LoadGameHost host;
    for (auto _ : state) {
        const SaveFileResult result = LoadSaveFile(*game, bytes, host);
        if (!result.Ok) state.SkipWithError(result.Message.c_str());
    }
    Label(state, bytes.size());
}
BENCHMARK(BM_LoadSaveFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// LoadGame as the menu calls it: the file read whole, checked and applied.
void BM_LoadGame(benchmark::State& state) {
    const auto path = BenchFile();
    if (!SaveGame(GameFor(state), path).Ok) state.SkipWithError("the benchmark file could not be written");
    auto game = played_games::NewGame(7);
    LoadGameHost host;
    for (auto _ : state) {
        const SaveFileResult result = LoadGame(*game, path, host);
        if (!result.Ok) state.SkipWithError(result.Message.c_str());
    }
    Label(state, static_cast<size_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gusherton
