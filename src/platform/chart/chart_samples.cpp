/*
 * Fills any ChartControl with made-up but repeatable contents through its public setters, one
 * function per chart kind. Each sets the layout and label pattern first, then the row count, then
 * labels and points, and last the axis ends worked out from the values it wrote. The row count
 * must come before labels and points because ChartState refuses both for rows past its count.
 */
#include "platform/chart/chart_samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/chart/chart_layout.h"

namespace gusherton {

namespace {

// Indexed 0 to 11; callers turn a month m counted from 1 into (m - 1) % 12, so month 13 reads
// "Jan" again.
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A smooth, repeatable wander around a base value.
double Wander(double base, double amplitude, int month, int seed) {
    // The seed shifts the phase, so series rise and fall at different months; the weights 0.6, 0.3
    // and 0.1 add to 1, so the result stays within base plus or minus amplitude.
    const double t = month + seed * 3.7;
    return base + amplitude * (0.6 * std::sin(t * 0.55) + 0.3 * std::sin(t * 1.31 + seed) + 0.1 * std::cos(t * 2.7));
}

}  // namespace

void FillSampleTrendChart(ChartControl& chart) {
    chart.SetPlotAutoLayout(false);
    chart.SetPlotLayoutRect(kTrendPlotRect);
    chart.SetValueAxisLabelFormat(kPrimaryValueAxis, "$0.000");
    chart.SetValueAxisLabelFormat(kSecondaryValueAxis, "$0.000");

    constexpr std::array<double, 5> kBase = {2.40, 1.20, 1.00, 2.60, 0.85};
    constexpr int kMonth = 20;  // a game that started in January, now in its 20th month
    chart.SetRowCount(12);
    double largest = 0;
    // Months 9 to 20 become rows 1 to 12 (row = i - 8), labelled kMonths[8], "Sep", through
    // kMonths[7], "Aug".
    for (int i = kMonth - 11; i <= kMonth; ++i) {
        const int row = i - (kMonth - 12);
        chart.SetRowLabel(row, 1, kMonths[static_cast<std::size_t>((i - 1) % 12)]);
        for (int s = 1; s <= 5; ++s) {
            // Rounded to thousandths, the last decimal "$0.000" writes.
            const double price = std::round(Wander(kBase[static_cast<std::size_t>(s - 1)], 0.18, i, s) * 1000) / 1000;
            chart.SetDataPoint(row, s, price);
            if (price > largest) largest = price;
        }
    }
    // The next tenth strictly above the largest price: 2.734 gives floor(28.34) / 10 = 2.8, and
    // exactly 2.7 gives 2.8 too.
    const double maximum = std::floor(largest * 10 + 1) / 10;
    chart.SetValueAxisMaximum(kPrimaryValueAxis, maximum);
    chart.SetValueAxisMaximum(kSecondaryValueAxis, maximum);

    // Gasoline highlighted, oil products' line switched off.
    for (int s = 1; s <= 5; ++s) chart.SetSeriesPenWidth(s, s == 2 ? kHighlightPenWidth : kNormalPenWidth);
    // Only the line's look changes; series 4's prices stay in the grid and still count in
    // ChartState::DataRange.
    chart.SetSeriesPenStyle(4, kPenStyleNone);
}

void FillSampleGraphChart(ChartControl& chart) {
    chart.SetValueAxisLabelFormat(kPrimaryValueAxis, "###,##0.00");
    chart.SetValueAxisLabelFormat(kSecondaryValueAxis, "###,##0.00");

    constexpr int kRows = 120;
    chart.SetRowCount(kRows);
    chart.SetCategoryLabelsAutoLayout(false);
    chart.SetCategoryLabelTextLayout(0, 0);
    // Rows 1, 21, ..., 101 carry labels; row 21 reads "  Sep 2002", and row 120 would be Dec 2010.
    chart.SetCategoryAxisSpacing(20, 20);
    for (int row = 1; row <= kRows; ++row) {
        const int year = 2001 + (row - 1) / 12;
        chart.SetRowLabel(
            row, 1, std::string("  ") + kMonths[static_cast<std::size_t>((row - 1) % 12)] + " " + std::to_string(year));
    }

    // Far beyond any value the loop produces, so the first point replaces both.
    double largest = -999999999999999.0;
    double smallest = 999999999999999.0;
    for (int k = 1; k <= 6; ++k) {
        chart.SetSeriesExcluded(k, false);
        for (int row = 1; row <= kRows; ++row) {
            double v = 0;
            switch (k) {
                case 1:  // net worth, growing
                    v = 2060000 + row * row * 2600.0 + Wander(0, 900000, row, 1);
                    break;
                case 2:  // cash
                    v = 1000000 + Wander(9000000, 8000000, row, 2) + row * 60000.0;
                    break;
                case 3:  // total debt
                    v = row < 30 ? 0 : 12000000 + Wander(0, 6000000, row, 3);
                    break;
                case 4:  // monthly profit, sometimes a loss
                    v = Wander(400000, 2600000, row, 4);
                    break;
                case 5:  // taxes
                    v = std::max(0.0, Wander(900000, 900000, row, 5));
                    break;
                default:  // land value
                    v = 200000 + row * 140000.0 + Wander(0, 1500000, row, 6);
                    break;
            }
            // Rounded to cents, the two decimals the pattern writes.
            v = std::round(v * 100) / 100;
            chart.SetDataPoint(row, k, v);
            largest = std::max(largest, v);
            smallest = std::min(smallest, v);
        }
    }
    // Both ends take in 0, and with both ends set EffectiveValueRange keeps them instead of
    // rounding out to a whole step.
    if (smallest > 0) smallest = 0;
    if (largest < 0) largest = 0;
    chart.SetValueAxisMaximum(kPrimaryValueAxis, largest);
    chart.SetValueAxisMinimum(kPrimaryValueAxis, smallest);
    chart.SetValueAxisMaximum(kSecondaryValueAxis, largest);
    chart.SetValueAxisMinimum(kSecondaryValueAxis, smallest);
}

void FillSampleFacilityChart(ChartControl& chart) {
    chart.SetPlotAutoLayout(false);
    chart.SetPlotLayoutRect(kTrendPlotRect);
    chart.SetValueAxisLabelFormat(kPrimaryValueAxis, "$###,##0");
    chart.SetValueAxisLabelFormat(kSecondaryValueAxis, "$###,##0");
    constexpr int kMonth = 7;
    chart.SetRowCount(kMonth);
    double largest = 0;
    for (int i = 1; i <= kMonth; ++i) {
        // Rows 1 to 7 take kMonths[6] through kMonths[12 % 12], "Jul" to "Jan".
        chart.SetRowLabel(i, 1, kMonths[static_cast<std::size_t>(i + 5) % 12]);
        const double cost = std::round(Wander(850000, 60000, i, 1));
        const double price = std::round(Wander(500000, 40000, i, 2));
        chart.SetDataPoint(i, 1, cost);
        chart.SetDataPoint(i, 2, price);
        largest = std::max({largest, cost, price});
    }
    // Drops the hundreds and adds 100,000: a largest value of 905,432 gives floor(905.432 + 100) *
    // 1000 = 1,005,000.
    const double maximum = std::floor(largest / 1000 + 100) * 1000;
    chart.SetValueAxisMaximum(kPrimaryValueAxis, maximum);
    chart.SetValueAxisMaximum(kSecondaryValueAxis, maximum);
}

void FillSampleRateChart(ChartControl& chart) {
    chart.SetPlotAutoLayout(false);
    chart.SetPlotLayoutRect(kTrendPlotRect);
    chart.SetValueAxisLabelFormat(kPrimaryValueAxis, "#0.00%");
    chart.SetValueAxisLabelFormat(kSecondaryValueAxis, "#0.00%");
    constexpr int kMonth = 30;
    chart.SetRowCount(12);
    double largest = 0;
    for (int i = kMonth - 11; i <= kMonth; ++i) {
        // Months 19 to 30 become rows 1 to 12, "Jul" (kMonths[6]) through "Jun" (kMonths[5]).
        const int row = i - (kMonth - 12);
        chart.SetRowLabel(row, 1, kMonths[static_cast<std::size_t>((i - 1) % 12)]);
        // The round trip through float leaves the stored rate with only a float's precision.
        const double rate = static_cast<double>(static_cast<float>(Wander(0.0725, 0.012, i, 3)));
        chart.SetDataPoint(row, 1, rate);
        largest = std::max(largest, rate);
    }
    // One to two hundredths above the largest rate: 0.0843 gives floor(8.43 + 2) / 100 = 0.10.
    const double maximum = std::floor(largest * 100 + 2) / 100;
    chart.SetValueAxisMaximum(kPrimaryValueAxis, maximum);
    chart.SetValueAxisMaximum(kSecondaryValueAxis, maximum);
}

// Writes in whatever row is current, which also takes the label; on a ChartState with no rows that
// row lies outside the grid and both values are refused.
void FillSampleProgressChart(ChartControl& chart) {
    chart.SetCurrentColumn(1);
    chart.SetCurrentData("12.3456789");
    chart.SetCurrentColumn(2);
    chart.SetCurrentData("50");
    chart.SetCurrentRowLabel("12.35% of billionaire");
}

}  // namespace gusherton
