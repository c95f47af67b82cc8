#include "platform/chart/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace gusherton {

namespace {

// Beyond this the range's width would no longer be a finite number.
constexpr double kLargestAxisValue = 1e300;
constexpr int kMostTicks = 1000;

double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

// k * mantissa * 10^exponent, written so that a negative exponent divides by an exact power of ten.
double TickValue(double k, double mantissa, int exponent) {
    if (exponent >= 0) return k * mantissa * PowerOfTen(exponent);
    return k * mantissa / PowerOfTen(-exponent);
}

struct Step {
    double Mantissa = 1;
    int Exponent = 0;
    double Value() const { return TickValue(1, Mantissa, Exponent); }
};

// The smallest step of 1, 2, 2.5 or 5 times a power of ten that is at least `wanted` and whose ticks
// all fall on the pattern's last decimal.
Step NiceStep(double wanted, int decimals) {
    const int finest = -decimals;
    int exponent = std::max(static_cast<int>(std::floor(std::log10(wanted))), finest);
    for (int guard = 0; guard < 700; ++guard, ++exponent) {
        for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
            // 2.5 * 10^e needs one decimal more than 10^e itself.
            if (mantissa == 2.5 && exponent - 1 < finest) continue;
            const Step step{mantissa, exponent};
            if (step.Value() >= wanted * (1 - 1e-12)) return step;
        }
    }
    return Step{1, exponent};
}

}  // namespace

int PatternDecimals(std::string_view pattern) {
    int decimals = 0;
    int percents = 0;
    bool afterPoint = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\') {
            ++i;
        } else if (c == '"') {
            const auto close = pattern.find('"', i + 1);
            if (close == std::string_view::npos) break;
            i = close;
        } else if (c == '.') {
            afterPoint = true;
        } else if ((c == '0' || c == '#') && afterPoint) {
            ++decimals;
        } else if (c == '%') {
            ++percents;
        }
    }
    return std::min(decimals + 2 * percents, 28);
}

ChartRange EffectiveValueRange(const ChartValueAxis& axis, bool hasData, double dataLow, double dataHigh) {
    double low = 0;
    double high = 0;
    if (hasData) {
        low = std::min(dataLow, 0.0);
        high = std::max(dataHigh, 0.0);
    }
    if (axis.MinimumSet) low = axis.Minimum;
    if (axis.MaximumSet) high = axis.Maximum;
    low = std::clamp(low, -kLargestAxisValue, kLargestAxisValue);
    high = std::clamp(high, -kLargestAxisValue, kLargestAxisValue);
    if (high < low) std::swap(low, high);

    // Round the ends the chart chooses itself outward to a whole step.
    if ((!axis.MinimumSet || !axis.MaximumSet) && high > low) {
        const Step step = NiceStep((high - low) / 5, 28);
        const double s = step.Value();
        if (!axis.MinimumSet) low = std::floor(low / s) * s;
        if (!axis.MaximumSet) high = std::ceil(high / s) * s;
    }

    if (!(high > low)) {
        if (low == 0) return ChartRange{0, 1};
        const double half = std::abs(low) / 10;
        return ChartRange{low - half, low + half};
    }
    return ChartRange{low, high};
}

std::vector<double> ValueTicks(const ChartRange& range, int maxIntervals, int decimals) {
    std::vector<double> ticks;
    const double span = range.High - range.Low;
    if (!(span > 0) || !std::isfinite(span)) return ticks;
    maxIntervals = std::max(maxIntervals, 1);
    const Step step = NiceStep(span / maxIntervals, std::clamp(decimals, 0, 28));
    const double s = step.Value();
    const double first = std::ceil(range.Low / s - 1e-7);
    const double last = std::floor(range.High / s + 1e-7);
    for (double k = first; k <= last && ticks.size() < kMostTicks; k += 1) {
        ticks.push_back(TickValue(k, step.Mantissa, step.Exponent));
    }
    return ticks;
}

std::vector<int> CategoryRows(int rowCount, int spacing) {
    std::vector<int> rows;
    spacing = std::max(spacing, 1);
    for (int row = 1; row <= rowCount; row += spacing) rows.push_back(row);
    return rows;
}

}  // namespace gusherton
