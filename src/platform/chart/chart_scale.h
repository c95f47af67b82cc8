// Scale arithmetic of the chart's axes: the value range drawn, the value axis's tick values (chosen so
// that the axis's number pattern writes each one differently), and the rows the category axis labels.
#pragma once

#include <string_view>
#include <vector>

#include "platform/chart/chart_state.h"

namespace gusherton {

struct ChartRange {
    double Low = 0;
    double High = 1;
};

// Decimals a number pattern writes: placeholders after its ".", plus two for every "%".
int PatternDecimals(std::string_view pattern);

// The range the value axis spans: the set maximum and minimum, or where unset a range that takes in the
// data and 0. A maximum below the minimum is swapped; an empty range (maximum equal to minimum) is
// widened around its value so the plot keeps a height.
ChartRange EffectiveValueRange(const ChartValueAxis& axis, bool hasData, double dataLow, double dataHigh);

// Tick values from low to high inclusive, at most maxIntervals + 1 of them, on a step of 1, 2, 2.5 or 5
// times a power of ten that is no finer than the pattern's last decimal. Each tick is k * step.
std::vector<double> ValueTicks(const ChartRange& range, int maxIntervals, int decimals);

// Rows 1, 1 + spacing, 1 + 2 * spacing, ... up to rowCount.
std::vector<int> CategoryRows(int rowCount, int spacing);

}  // namespace gusherton
