#include <chrono>
#include <cmath>

#include "landplot/landplot.h"

namespace gusherton {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void PlotRandom::Seed(uint64_t seed) {
    uint64_t x = seed ^ 0x6C616E64706C6F74ULL;  // keeps the library's sequence apart from other users of a seed
    for (auto& s : state_) s = SplitMix(x);
}

// xoshiro256**
uint64_t PlotRandom::Next() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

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

void Landplot::YoRandomize() {
    const auto steady = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    random_.Seed(steady ^ RotateLeft(wall, 29));
}

void Landplot::YoRandomize(uint64_t seed) { random_.Seed(seed); }

}  // namespace gusherton
