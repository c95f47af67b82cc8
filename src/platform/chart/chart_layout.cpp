/*
 * Sets the new game's chart layout. The trend charts get a fixed plot rectangle, then each listed
 * chart gets one label pattern on both of its value axes, in the order shown.
 */
#include "platform/chart/chart_layout.h"

#include <string_view>
#include <utility>

namespace gusherton {

void InitChartLayout(const ChartControlSet& charts) {
    for (const int number : {3, 2, 1, 4, 5, 7}) {
        ChartControl* chart = charts[static_cast<std::size_t>(number)];
        // Null entries are skipped in both loops, so a chart that is absent leaves the others laid
        // out.
        if (chart == nullptr) continue;
        chart->SetPlotAutoLayout(false);
        chart->SetPlotLayoutRect(kTrendPlotRect);
    }
    const std::pair<int, std::string_view> formats[] = {
        {3, "$0.000"}, {2, "$0.000"}, {1, "$0.000"}, {4, "$###,##0"}, {5, "$###,##0"}, {7, "#0.00%"}, {6, "###,##0.00"},
    };
    for (const auto& [number, pattern] : formats) {
        ChartControl* chart = charts[static_cast<std::size_t>(number)];
        if (chart == nullptr) continue;
        chart->SetValueAxisLabelFormat(kPrimaryValueAxis, pattern);
        chart->SetValueAxisLabelFormat(kSecondaryValueAxis, pattern);
    }
}

}  // namespace gusherton
