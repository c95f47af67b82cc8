// Prints a fingerprint of whole headless games, for checking that a change to the code leaves every
// game exactly as it was: for each seed the game is played to its end and the save file of every
// month is hashed into one line, "seed <n> turns <t> <hash>", then a line for all the games.
//   game_fingerprint [GAMES] [FIRST SEED]     (200 games from seed 1 unless given)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "headless/headless_game.h"
#include "state/save_file.h"
#include "turn/turn_host.h"

namespace {

// FNV-1a, 64 bits.
std::uint64_t Mix(std::uint64_t hash, const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

constexpr std::uint64_t kStart = 14695981039346656037ull;

}  // namespace

int main(int argc, char** argv) {
    const long games = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200;
    const long first = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1;
    if (games < 1 || first < 0) {
        std::fprintf(stderr, "usage: game_fingerprint [GAMES] [FIRST SEED]\n");
        return 2;
    }
    gusherton::TurnHost host;
    std::uint64_t all = kStart;
    for (long seed = first; seed < first + games; ++seed) {
        gusherton::headless::HeadlessGame game(static_cast<std::uint64_t>(seed));
        std::uint64_t hash = kStart;
        const auto hashMonth = [&hash](const gusherton::GameState& state) {
            const std::vector<std::uint8_t> bytes = gusherton::EncodeSaveFile(state);
            hash = Mix(hash, bytes.data(), bytes.size());
        };
        hashMonth(*game.Game);
        const int turns = gusherton::headless::PlayWholeGame(game, host, hashMonth);
        std::printf("seed %ld turns %d %016llx\n", seed, turns, static_cast<unsigned long long>(hash));
        all = Mix(all, reinterpret_cast<const std::uint8_t*>(&hash), sizeof hash);
    }
    std::printf("all %ld games %016llx\n", games, static_cast<unsigned long long>(all));
    return 0;
}
