#pragma once
// Whole files on disk, done with POSIX calls (the core has no Qt): replacing a file atomically,
// reading one whole, and telling whether the process that wrote a file is gone. The save file, the
// BMP writer (the county pictures and the map-check note) and the private folder use it.
//
// A replacement writes the new bytes to a temporary file beside the target and renames it over the
// target, so a failure never leaves half a file and the old one stays whole. A rename asks only the
// folder, so a file the user may not write (its owner has made it read-only) is refused before
// anything is written: it would otherwise be replaced all the same. The temporary file is
// hidden and says which process writes it (".<name>.<process id>.<count>.tmp"); each replacement
// first removes the ones beside its target whose writer is gone (a crash, a kill, a power cut).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gusherton {

// The system's text for an error number ("No such file or directory").
std::string ErrnoText(int error);

// Whether process `pid` no longer exists. A process that exists but is another user's is not gone.
bool ProcessIsGone(long long pid);

// How far a replacement makes sure of the disk.
enum class FileSync {
    // The new file is flushed to disk before it is renamed over the target, and the rename itself
    // after: a saved game survives a power cut as the old file or the new one.
    Synced,
    // Left to the system: for the files a run writes for itself and removes at its end.
    NotSynced,
};

// Where a replacement stopped.
enum class ReplaceStep {
    Target,  // the target: it names no file, is a folder, or is a file the user may not write
    Create,  // making the temporary file beside it
    Write,   // writing, flushing or closing the temporary file
    Rename,  // renaming it over the target
};

struct ReplaceFailure {
    ReplaceStep Step = ReplaceStep::Target;
    // What went wrong, in words: the error number's text ("Permission denied" for a file the user
    // may not write), or "it is a folder", "the path names no file", "no temporary file could be made
    // beside it".
    std::string Reason;
    // The temporary file, when one was made or tried; it has been removed.
    std::filesystem::path Temporary;
};

// Writes `bytes` to a temporary file beside `target` and renames it over the target, keeping the
// permissions of a regular file it replaces. A regular file the system says this process's user may
// not write is not replaced (root, who may write any file, replaces it). A target that is a symbolic
// link replaces the file the link points to. On failure no temporary file is left and the target is
// as it was.
std::optional<ReplaceFailure> ReplaceFile(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                                          FileSync sync);

// Reads the whole file at `path` into `bytes`, refusing anything that is not a regular file and any
// file of more than `maxBytes` bytes (with `tooLarge` as the reason). A named pipe or a device cannot
// hold the caller until someone writes to it. The reason on failure.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                         const std::string& tooLarge, std::vector<uint8_t>& bytes);

}  // namespace gusherton
