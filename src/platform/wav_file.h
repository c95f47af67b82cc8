// Reading the game's WAV sound files: uncompressed PCM only, every header field checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gusherton {

struct WavSound {
    int Channels = 0;                   // 1 or 2
    int SampleRate = 0;                 // frames per second, 4,000 to 192,000
    int BitsPerSample = 0;              // 8 (unsigned) or 16 (signed little-endian)
    std::vector<std::uint8_t> Samples;  // the data chunk, a whole number of frames

    int BytesPerFrame() const { return Channels * BitsPerSample / 8; }
    std::int64_t FrameCount() const;
    // The sound's length in milliseconds, rounded up.
    std::int64_t DurationMs() const;
};

// The largest WAV file the player accepts.
inline constexpr std::size_t kMaxWavFileBytes = 64u * 1024u * 1024u;

// Parses a whole WAV file. Refuses (nullopt, with the reason in *error when given) anything but a
// RIFF/WAVE file with one PCM "fmt " chunk before a "data" chunk, a channel count, rate and sample size
// in range, block align and byte rate that agree with them, and chunk sizes that fit inside the file.
// A data chunk whose size is not a whole number of frames loses its partial last frame.
std::optional<WavSound> ParseWav(std::span<const std::uint8_t> file, std::string* error = nullptr);

// Writes a canonical 44-byte-header PCM WAV file (used by tests and tools).
std::vector<std::uint8_t> EncodeWav(const WavSound& sound);

}  // namespace gusherton
