/*
 * Reads and writes uncompressed PCM WAV files held whole in memory. ParseWav walks the RIFF chunks
 * in file order from byte 12, checking each chunk's size against the declared RIFF end before
 * touching its body. It takes the format from the single fmt chunk, steps over unknown chunks, and
 * returns at the first data chunk after fmt. EncodeWav writes a fixed 44-byte header and then the
 * samples, so its output parses back whenever the sound's fields are in ParseWav's ranges.
 * Multi-byte fields are little-endian and are read and written a byte at a time.
 */
#include "platform/wav_file.h"

#include <cstring>

namespace gusherton {

namespace {

// Builds the value low byte first, whatever the host's byte order; the caller must already have
// checked that four bytes lie inside the file.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The bytes are promoted to int before the shift, so p[1] << 8 keeps its bits before the cast back
// to 16.
std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Compares exactly four bytes, so tag needs at least four characters; every literal passed here is
// four long, "fmt " with its trailing space.
bool TagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// Low byte first: 0x12345678 is appended as 78 56 34 12.
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void AppendTag(std::vector<std::uint8_t>& out, const char* tag) {
    // Byte by byte: a range insert of a string literal trips gcc's -Wstringop-overflow at -O2.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Stores the reason only when the caller gave somewhere to put it, and yields the empty result
// that ParseWav returns for every refusal.
std::optional<WavSound> Refuse(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The PCM sub-format GUID of an extensible header, after its first two bytes (the format tag).
constexpr std::uint8_t kPcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

}  // namespace

// Integer division drops a trailing partial frame: stereo 16-bit frames are 4 bytes, so 10 bytes
// count as 2 frames. With no format, BytesPerFrame is 0 and the result is 0 rather than a division
// by zero.
std::int64_t WavSound::FrameCount() const {
    const int frame = BytesPerFrame();
    return frame > 0 ? static_cast<std::int64_t>(Samples.size()) / frame : 0;
}

// Rounds up by adding SampleRate - 1 before dividing: 100 frames at 44,100 Hz give (100,000 +
// 44,099) / 44,100 = 3 ms, not 2.
std::int64_t WavSound::DurationMs() const {
    if (SampleRate <= 0) return 0;
    return (FrameCount() * 1000 + SampleRate - 1) / SampleRate;
}

std::optional<WavSound> ParseWav(std::span<const std::uint8_t> file, std::string* error) {
    // The size limit is checked before any header byte is read.
    if (file.size() > kMaxWavFileBytes) return Refuse(error, "file too large");
    if (file.size() < 12) return Refuse(error, "file too short for a RIFF header");
    const std::uint8_t* base = file.data();
    if (!TagIs(base, "RIFF")) return Refuse(error, "not a RIFF file");
    if (!TagIs(base + 8, "WAVE")) return Refuse(error, "not a WAVE file");
    const std::uint64_t riffSize = ReadU32(base + 4);
    if (riffSize < 4) return Refuse(error, "RIFF size too small");
    // riffSize is held in 64 bits, so riffSize + 8 cannot wrap. Bytes after the RIFF end are
    // ignored, because the chunk walk stops at end.
    if (riffSize + 8 > file.size()) return Refuse(error, "RIFF size beyond the end of the file");
    const std::size_t end = static_cast<std::size_t>(riffSize + 8);

    WavSound sound;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (true) {
        // A chunk header (tag and size) must fit before end. Running out here means the wanted
        // chunk never came, and haveFormat tells which chunk was missing.
        if (end - pos < 8) return Refuse(error, haveFormat ? "no data chunk" : "no fmt chunk");
        const std::uint8_t* chunk = base + pos;
        const std::uint64_t size = ReadU32(chunk + 4);
        const std::size_t body = pos + 8;
        // body is at most end here, so end - body cannot underflow, and comparing without adding
        // means a huge size cannot wrap.
        if (size > end - body) return Refuse(error, "chunk size beyond the end of the file");
        if (TagIs(chunk, "fmt ")) {
            if (haveFormat) return Refuse(error, "second fmt chunk");
            if (size < 16) return Refuse(error, "fmt chunk too short");
            const std::uint8_t* f = base + body;
            const std::uint16_t tag = ReadU16(f);
            if (tag == kFormatExtensible) {
                if (size < 40) return Refuse(error, "extensible fmt chunk too short");
                // The extension size at offset 16 must cover 22 bytes. The sub-format GUID at
                // offset 24 is then compared in two parts: its first two bytes as the PCM format
                // tag, the other fourteen against kPcmGuidTail.
                if (ReadU16(f + 16) < 22) return Refuse(error, "extensible fmt chunk too short");
                if (ReadU16(f + 24) != kFormatPcm || std::memcmp(f + 26, kPcmGuidTail, sizeof kPcmGuidTail) != 0) {
                    return Refuse(error, "not PCM");
                }
            } else if (tag != kFormatPcm) {
                return Refuse(error, "not PCM");
            }
            const int channels = ReadU16(f + 2);
            const std::uint32_t rate = ReadU32(f + 4);
            const std::uint32_t byteRate = ReadU32(f + 8);
            const int blockAlign = ReadU16(f + 12);
            const int bits = ReadU16(f + 14);
            if (channels < 1 || channels > 2) return Refuse(error, "channel count out of range");
            // Rate and bits are checked before the byte rate, so rate * blockAlign is at most
            // 192,000 * 4 and cannot overflow 32 bits.
            if (rate < 4000 || rate > 192000) return Refuse(error, "sample rate out of range");
            if (bits != 8 && bits != 16) return Refuse(error, "sample size not 8 or 16 bits");
            // Stereo 16-bit gives a block align of 2 * 16 / 8 = 4, so at 44,100 Hz the byte rate
            // must be 176,400.
            if (blockAlign != channels * bits / 8) return Refuse(error, "block align does not match");
            if (byteRate != rate * static_cast<std::uint32_t>(blockAlign))
                return Refuse(error, "byte rate does not match");
            sound.Channels = channels;
            sound.SampleRate = static_cast<int>(rate);
            sound.BitsPerSample = bits;
            haveFormat = true;
        } else if (TagIs(chunk, "data")) {
            if (!haveFormat) return Refuse(error, "data chunk before the fmt chunk");
            const std::size_t frame = static_cast<std::size_t>(sound.BytesPerFrame());
            // frame is never zero here, because the fmt checks allow only 1 or 2 channels of 8 or
            // 16 bits. 10 bytes of 4-byte frames keep 8.
            const std::size_t usable = static_cast<std::size_t>(size) / frame * frame;
            sound.Samples.assign(base + body, base + body + usable);
            // Returns at the first data chunk; anything after it is never read.
            return sound;
        }
        // Chunks are padded to an even length; the padding byte may be missing after the last one.
        const std::uint64_t padded = size + (size & 1u);
        // Once the padded chunk reaches or passes end, no further header can fit. Stopping here
        // also keeps the next end - pos from wrapping below zero, and catches an odd last chunk
        // without its padding byte.
        if (padded >= end - body) return Refuse(error, haveFormat ? "no data chunk" : "no fmt chunk");
        pos = body + static_cast<std::size_t>(padded);
    }
}

std::vector<std::uint8_t> EncodeWav(const WavSound& sound) {
    std::vector<std::uint8_t> out;
    // The byte count is cut to 32 bits, the width of the data chunk's size field.
    const auto dataSize = static_cast<std::uint32_t>(sound.Samples.size());
    const auto blockAlign = static_cast<std::uint16_t>(sound.BytesPerFrame());
    out.reserve(44 + sound.Samples.size() + 1);
    AppendTag(out, "RIFF");
    // 36 counts 4 bytes for WAVE, 24 for the fmt chunk with its header and 8 for the data header.
    // 10 data bytes give 46 and a 54-byte file; 11 give 48, with the padding byte included.
    AppendU32(out, 36 + dataSize + (dataSize & 1u));
    AppendTag(out, "WAVE");
    AppendTag(out, "fmt ");
    AppendU32(out, 16);
    AppendU16(out, kFormatPcm);
    AppendU16(out, static_cast<std::uint16_t>(sound.Channels));
    AppendU32(out, static_cast<std::uint32_t>(sound.SampleRate));
    AppendU32(out, static_cast<std::uint32_t>(sound.SampleRate) * blockAlign);
    AppendU16(out, blockAlign);
    AppendU16(out, static_cast<std::uint16_t>(sound.BitsPerSample));
    AppendTag(out, "data");
    // The size is written without the padding byte, which follows the samples when the count is
    // odd.
    AppendU32(out, dataSize);
    out.insert(out.end(), sound.Samples.begin(), sound.Samples.end());
    if (dataSize & 1u) out.push_back(0);
    return out;
}

}  // namespace gusherton
