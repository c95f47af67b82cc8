/*
 * Turns a row-major array of 0xAARRGGBB pixels into a PNG file. WritePng builds filtered RGB rows
 * and wraps them in a zlib stream of stored blocks closed by an Adler-32 checksum. It then frames
 * the header, the data and the end marker as chunks, each checked with Crc32 over its type and
 * data.
 */
#pragma once
// A small PNG writer for the map snapshots: 8-bit RGB, stored (uncompressed) deflate blocks.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace gusherton::tools {

// The lookup table is filled on the first call. An earlier result passed as crc continues the
// checksum, because the value is inverted on entry and again on exit.
inline uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Writes `pixels` (0xAARRGGBB, `width` per row) as a PNG file; false when the file cannot be written.
inline bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
    // Each row is a filter byte followed by 3 bytes per pixel, so a 4x2 image gives 2 * 13 = 26
    // bytes. The alpha byte is dropped, and pixels must hold at least width*height values.
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    // Both sums are reduced after each byte, so neither can overflow.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block holds at most 65535 bytes, so 100000 bytes become blocks of 65535 and then
    // 34465, and only the second is marked last. The pos == 0 term still emits one empty final
    // block when the image is empty.
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n >= raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(pos), raw.begin() + static_cast<ptrdiff_t>(pos + n));
        pos += n;
        if (last) break;
    }
    const uint32_t adler = (b << 16) | a;
    for (int s = 24; s >= 0; s -= 8) z.push_back(static_cast<uint8_t>(adler >> s));

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        const auto n = static_cast<uint32_t>(data.size());
        for (int s = 24; s >= 0; s -= 8) file.push_back(static_cast<uint8_t>(n >> s));
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        file.insert(file.end(), body.begin(), body.end());
        const uint32_t crc = Crc32(body.data(), body.size());
        for (int s = 24; s >= 0; s -= 8) file.push_back(static_cast<uint8_t>(crc >> s));
    };
    std::vector<uint8_t> header;
    for (uint32_t v : {static_cast<uint32_t>(width), static_cast<uint32_t>(height)})
        for (int s = 24; s >= 0; s -= 8) header.push_back(static_cast<uint8_t>(v >> s));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    chunk("IHDR", header);
    chunk("IDAT", z);
    chunk("IEND", {});
    // A file that cannot be opened, or a write that fails, leaves the stream failed, so the
    // function returns false.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace gusherton::tools
