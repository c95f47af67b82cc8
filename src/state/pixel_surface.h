#pragma once
// A plain 32-bit drawing surface: rows of pixels 0xAARRGGBB (alpha in the top byte), the in-memory
// form of QImage::Format_ARGB32 and Format_RGB32 on a little-endian machine, so a QImage can wrap the
// same memory without copying:
//   QImage image(reinterpret_cast<uchar*>(surface.Pixels), surface.Width, surface.Height,
//                surface.StrideBytes(), QImage::Format_RGB32);
// The plot library draws only inside Width x Height; anything it would draw outside is clipped.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gusherton {

struct PixelSurface {
    int Width = 0;
    int Height = 0;
    int Stride = 0;              // pixels from the start of one row to the start of the next (>= Width)
    uint32_t* Pixels = nullptr;  // Height rows of Stride pixels

    int StrideBytes() const { return Stride * 4; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    uint32_t& At(int x, int y) { return Pixels[static_cast<ptrdiff_t>(y) * Stride + x]; }
    uint32_t At(int x, int y) const { return Pixels[static_cast<ptrdiff_t>(y) * Stride + x]; }
    // True when the surface can be drawn on at all (no pixels or a stride shorter than a row can not).
    bool IsUsable() const { return Pixels != nullptr && Width > 0 && Height > 0 && Stride >= Width; }
};

// An owned image that hands out a PixelSurface over its memory.
class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, uint32_t fill = 0xFF000000u)
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelSurface Surface() { return PixelSurface{width_, height_, width_, pixels_.empty() ? nullptr : pixels_.data()}; }
    uint32_t At(int x, int y) const {
        return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    }
    const std::vector<uint32_t>& Pixels() const { return pixels_; }
    void Fill(uint32_t colour) { pixels_.assign(pixels_.size(), colour); }

    bool operator==(const PixelImage&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace gusherton
