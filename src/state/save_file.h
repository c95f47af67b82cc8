#pragma once
// Saved games: the whole saved part of the game state as one binary file.
//
// The file has no header, version or checksum: it is a fixed sequence of little-endian fields whose
// count follows from the plot counts, the month, the loans, the names and the graph sets it holds.
// Tagged numbers are stored as their 16-bit kind code followed by the payload of that kind; texts
// as a 32-bit length followed by that many Windows-1252 bytes.
//
// Writing is atomic (ReplaceFile, file_io.h): the file is written beside the target, flushed to disk and only then
// renamed over it, so a failed save leaves the old file whole. The temporary file's name carries the writer's process
// id, and a save removes the ones beside its target whose writer is gone. Loading reads the whole file, parses it over
// a copy of the game in memory, checks every count, code, kind and length, applies the rules of a load to the copy, and
// only then moves the copy into the game in memory; a file that fails leaves the game exactly as it was.
//
// Neither routine throws for a bad file or a failed write: the result says what went wrong.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace gusherton {

class GameState;

// The outcome of a save or a load. Message is empty on success and otherwise one sentence for the
// player saying what went wrong.
struct SaveFileResult {
    bool Ok = false;
    std::string Message;

    explicit operator bool() const { return Ok; }
    static SaveFileResult Success() { return {true, {}}; }
    static SaveFileResult Failure(std::string message) { return {false, std::move(message)}; }
};

// What a load asks of the screens: the six county pictures are drawn again from the loaded maps.
// The default does nothing, so the core and its tests can load games without a screen.
class LoadGameHost {
public:
    virtual ~LoadGameHost() = default;
    // Called once after a successful load, with the game already replaced.
    virtual void RedrawCountyPictures(const GameState& game);
};

// The largest file a load reads. A game of 120 months with 255 plots in every county takes about
// five megabytes, so anything far beyond that is refused before it is read into memory.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 64u * 1024u * 1024u;

// The longest text a save file may hold, in characters (one byte each in the file). The program writes
// none longer: a graph set's name takes at most 16 characters at its prompt, and a plot name is three
// words of the word lists, each of at most kMaxWordCharacters (word_lists.h). A longer text is no game's,
// and one of megabytes would hold up every screen that shows it.
inline constexpr size_t kMaxSavedTextCharacters = 1024;

// The most wells a file may book for drilling over all plots of all counties; see save_file.cpp.
inline constexpr int64_t kMaxBookedWells = 100'000'000;
// The wells `game` has booked for drilling: the sum of the positive drilling orders of every plot.
int64_t BookedWells(const GameState& game);

// The bytes of the save file of `game`. Plot marks (chosen on the land-plot screen but not yet
// ordered) are written as their unmarked states: a mark is never an order.
std::vector<uint8_t> EncodeSaveFile(const GameState& game);

// The game's own file from now on, once a save to it or a load from it has succeeded: the file the
// plain SaveGame and LoadGame below use, and where File > Save writes without asking again.
void SetSaveFileName(GameState& game, const std::filesystem::path& file);

// Writes the save file of `game` to `path` atomically. A path that is a symbolic link replaces the
// file the link points to.
SaveFileResult SaveGame(const GameState& game, const std::filesystem::path& path);
// The same, to game.SaveFileName.
SaveFileResult SaveGame(const GameState& game);

// Checks `bytes` as a save file and, when every check passes, replaces the saved items of `game`
// with it and applies the rules of a load (ApplyLoadRules in save_file.cpp): the marks are cleared, the months
// after the loaded month lose their orders, the cost bases are rebuilt at the loaded month, the
// credit recovery count is replayed from the loaded ratings, the first loan is selected, an out-of-range graph set is
// reset to none, and finally the host redraws the county pictures. On failure `game` is untouched.
SaveFileResult LoadSaveFile(GameState& game, std::span<const uint8_t> bytes, LoadGameHost& host);

// The same, parsing into `scratch` instead of a new game, for callers that load many files in a
// row (the fuzzer). `scratch` is first made a copy of `game`, so whatever it held beforehand plays
// no part. It is left holding leftovers and must not be `game`.
SaveFileResult LoadSaveFile(GameState& game, std::span<const uint8_t> bytes, LoadGameHost& host, GameState& scratch);

// Reads the file at `path` and loads it as LoadSaveFile does.
SaveFileResult LoadGame(GameState& game, const std::filesystem::path& path, LoadGameHost& host);
// The same, from game.SaveFileName.
SaveFileResult LoadGame(GameState& game, LoadGameHost& host);

}  // namespace gusherton
