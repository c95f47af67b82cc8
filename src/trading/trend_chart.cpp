/*
 * Copies a TrendPlan into a chart control: one row for each row label, numbered from 1, that row's
 * values as data points of series 1 onward, then the same maximum on both value axes.
 */
#include "trading/trend_chart.h"

#include "platform/chart/chart_control.h"
#include "trading/trend_fill.h"

namespace gusherton {

void FillTrendChart(ChartControl& chart, const TrendPlan& plan) {
    const int rows = static_cast<int>(plan.RowLabels.size());
    chart.SetRowCount(rows);
    for (int r = 1; r <= rows; ++r) {
        const auto index = static_cast<std::size_t>(r - 1);
        chart.SetRowLabel(r, 1, plan.RowLabels[index]);
        // Values is indexed by the same row, so it must hold at least as many rows as RowLabels.
        const std::vector<double>& values = plan.Values[index];
        for (int s = 1; s <= static_cast<int>(values.size()); ++s) {
            chart.SetDataPoint(r, s, values[static_cast<std::size_t>(s - 1)], 0);
        }
    }
    chart.SetValueAxisMaximum(kPrimaryValueAxis, plan.AxisMaximum);
    chart.SetValueAxisMaximum(kSecondaryValueAxis, plan.AxisMaximum);
}

}  // namespace gusherton
