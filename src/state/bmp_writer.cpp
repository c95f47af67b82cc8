#include "state/bmp_writer.h"

#include <optional>

#include "state/file_io.h"

namespace gusherton {
namespace {

uint8_t* Put16(uint8_t* out, uint32_t v) {
    out[0] = static_cast<uint8_t>(v);
    out[1] = static_cast<uint8_t>(v >> 8);
    return out + 2;
}

uint8_t* Put32(uint8_t* out, uint32_t v) { return Put16(Put16(out, v & 0xFFFFu), v >> 16); }

}  // namespace

std::vector<uint8_t> EncodeBmp(const PixelImage& image) {
    const auto width = static_cast<uint32_t>(image.Width());
    const auto height = static_cast<uint32_t>(image.Height());
    const uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * height;
    constexpr uint32_t kHeaderBytes = 14 + 40;
    // Every byte is written below, the row padding included (zero).
    std::vector<uint8_t> bytes(kHeaderBytes + pixelBytes);
    uint8_t* out = bytes.data();
    // File header.
    *out++ = 'B';
    *out++ = 'M';
    out = Put32(out, kHeaderBytes + pixelBytes);
    out = Put32(out, 0);
    out = Put32(out, kHeaderBytes);
    // Info header.
    out = Put32(out, 40);
    out = Put32(out, width);
    out = Put32(out, height);  // positive: rows bottom-up
    out = Put16(out, 1);       // planes
    out = Put16(out, 24);      // bits a pixel
    out = Put32(out, 0);       // no compression
    out = Put32(out, pixelBytes);
    out = Put32(out, 3780);  // resolution across, then down, in dots a metre: 96 dots an inch
    out = Put32(out, 3780);
    out = Put32(out, 0);
    out = Put32(out, 0);
    const uint32_t* pixels = image.Pixels().data();
    for (uint32_t row = height; row-- > 0;) {
        uint8_t* line = out + static_cast<size_t>(height - 1 - row) * rowBytes;
        const uint32_t* source = pixels + static_cast<size_t>(row) * width;
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t p = source[x];
            line[3 * x] = static_cast<uint8_t>(p);            // blue
            line[3 * x + 1] = static_cast<uint8_t>(p >> 8);   // green
            line[3 * x + 2] = static_cast<uint8_t>(p >> 16);  // red
        }
    }
    return bytes;
}

std::string WriteFileReplacing(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // The run removes these files at its end, so they are not flushed to disk.
    const std::optional<ReplaceFailure> failure = ReplaceFile(path, bytes, FileSync::NotSynced);
    if (!failure) return {};
    switch (failure->Step) {
        case ReplaceStep::Create: return "cannot create " + failure->Temporary.string();
        case ReplaceStep::Write: return "cannot write " + failure->Temporary.string();
        case ReplaceStep::Target:
        case ReplaceStep::Rename: break;
    }
    return "cannot replace " + path.string() + ": " + failure->Reason;
}

}  // namespace gusherton
