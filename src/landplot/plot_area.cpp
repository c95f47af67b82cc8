#include <algorithm>
#include <cmath>

#include "landplot/landplot.h"

namespace gusherton {

int32_t CalculateArea(int16_t plot, const CountyRecord& record) {
    const int numPlots = std::clamp<int>(record.NumPlots, 0, kMaxPlots);
    if (plot < 1 || plot > numPlots) return 0;
    int blocks = 0;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            if (record.BlockAt(x, y) == plot) ++blocks;
    // Whole acres, halves to the even acre; a plot always has at least one acre.
    const double acres = std::nearbyint(blocks * kAcresPerBlock);
    return std::clamp(static_cast<int32_t>(acres), int32_t{1}, kMaxPlotAcres);
}

}  // namespace gusherton
