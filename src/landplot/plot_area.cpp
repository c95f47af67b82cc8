/*
 * Counts the map blocks that carry a plot's number in a county record and turns the count into
 * whole acres. The free CalculateArea scans the whole map on every call. PlotAreas keeps a copy of
 * the block grid and a count for each block value, and rebuilds them only when the record's grid
 * or plot count differ from that copy.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "landplot/landplot.h"

namespace gusherton {
namespace {

// Whole acres of a plot of `blocks` blocks, halves to the even acre; a plot always has at least one acre.
int32_t AcresOf(int blocks) {
    const double acres = std::nearbyint(blocks * kAcresPerBlock);
    return std::clamp(static_cast<int32_t>(acres), int32_t{1}, kMaxPlotAcres);
}

}  // namespace

int32_t CalculateArea(int16_t plot, const CountyRecord& record) {
    // A negative or oversized NumPlots is clamped, so plot numbers are checked only against
    // 0..kMaxPlots.
    const int numPlots = std::clamp<int>(record.NumPlots, 0, kMaxPlots);
    if (plot < 1 || plot > numPlots) return 0;
    int blocks = 0;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            if (record.BlockAt(x, y) == plot) ++blocks;
    return AcresOf(blocks);
}

int32_t PlotAreas::CalculateArea(int16_t plot, const CountyRecord& record) {
    const int numPlots = std::clamp<int>(record.NumPlots, 0, kMaxPlots);
    if (plot < 1 || plot > numPlots) return 0;
    // On a rebuild, values outside 0..kPlotSlots-1 are simply left uncounted.
    if (!counted_ || numPlots_ != record.NumPlots || std::memcmp(blocks_, record.Block, sizeof blocks_) != 0) {
        std::memcpy(blocks_, record.Block, sizeof blocks_);
        numPlots_ = record.NumPlots;
        counts_.fill(0);
        for (const auto& row : blocks_)
            for (const int16_t value : row)
                if (value >= 0 && value < kPlotSlots) ++counts_[static_cast<size_t>(value)];
        counted_ = true;
    }
    return AcresOf(counts_[static_cast<size_t>(plot)]);
}

}  // namespace gusherton
