// Writes the seed corpus of the save-file fuzzer: saves of real games (a new game, and games
// played on by the turn with a scripted player) and of hand-filled games that hold every number
// kind and plot code, from the first month to the last, each also without its last section as
// older files end.
//
//   make_save_corpus <folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/save_file.h"
#include "state/test_save_file_games.h"
#include "state/test_save_file_played.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace gusherton;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    struct Seed {
        const char* name;
        int months;
        int minPlots;
        int maxPlots;
    };
    const Seed seeds[] = {
        {"sample-month1-tiny", 1, 2, 2},    {"sample-month2-small", 2, 2, 6},    {"sample-month12-small", 12, 2, 12},
        {"sample-month40-small", 40, 3, 5}, {"sample-month120-tiny", 120, 2, 3}, {"sample-month6-wide", 6, 2, 255},
    };
    int written = 0;
    auto save = [&](const std::string& name, const GameState& game) {
        std::vector<uint8_t> bytes = EncodeSaveFile(game);
        if (!Write(folder / (name + ".sav"), bytes)) return false;
        bytes.resize(bytes.size() - 2 * static_cast<size_t>(game.CurrentMonth));
        if (!Write(folder / (name + "-no-loan-counts.sav"), bytes)) return false;
        written += 2;
        return true;
    };
    uint64_t seedNumber = 1;
    for (const Seed& seed : seeds) {
        const auto game = save_samples::BuildSampleGame(seed.months, seedNumber++, seed.minPlots, seed.maxPlots);
        if (!save(seed.name, *game)) return 1;
    }
    if (!save("new-game", *played_games::NewGame(1))) return 1;
    for (const int months : {3, 24}) {
        if (!save("played-month" + std::to_string(months), *played_games::PlayedGame(months, 100u + months))) return 1;
    }
    std::printf("%d saved games written to %s\n", written, folder.c_str());
    return 0;
}
