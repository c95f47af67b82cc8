#pragma once
// Writing pictures as Windows bitmap (BMP) files: 24 bits a pixel, rows bottom-up, each row padded to
// a multiple of four bytes, no compression.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "state/pixel_surface.h"

namespace gusherton {

// The bytes of a BMP file holding `image` (the alpha of each pixel is dropped).
std::vector<uint8_t> EncodeBmp(const PixelImage& image);

// Writes `bytes` to `path`, replacing any file there, as ReplaceFile (file_io.h) does without flushing
// to disk: written to a temporary file beside it first and renamed over it, so a failure never leaves
// half a file. Returns an empty text on success, else what went wrong.
std::string WriteFileReplacing(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace gusherton
