#include <cmath>

#include "landplot/landplot.h"

namespace gusherton {

void PlotRandom::Seed(uint64_t seed) {
    bits_.Seed(seed ^ 0x6C616E64706C6F74ULL);  // keeps the library's sequence apart from other users of a seed
}

uint64_t PlotRandom::Next() { return bits_.Next(); }

double PlotRandom::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

double PlotRandom::Uniform(double low, double high) { return low + (high - low) * Uniform(); }

int PlotRandom::Below(int n) {
    if (n <= 1) return 0;
    return static_cast<int>(Uniform() * n);
}

double PlotRandom::Gaussian() {
    // Box-Muller; 1 - Uniform() lies in (0, 1], so the logarithm is finite.
    const double u = 1.0 - Uniform();
    const double v = Uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
}

void Landplot::YoRandomize() { random_.Seed(ClockSeed()); }

void Landplot::YoRandomize(uint64_t seed) { random_.Seed(seed); }

}  // namespace gusherton
