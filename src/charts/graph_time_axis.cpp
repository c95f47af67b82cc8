#include "charts/graph_time_axis.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "state/calendar.h"
#include "state/records.h"

namespace gusherton {

namespace {

constexpr std::array<std::string_view, 5> kSpanCaptions = {"6 Months", "1 Year", "3 Years", "5 Years", "Entire Time"};
// Months a span needs played, 0..3; "Entire Time" needs none.
constexpr std::array<int, 4> kSpanMonths = {6, 12, 36, 60};

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

bool ChartSpanAllowed(int span, int currentMonth) {
    if (span == ChartSpanCode::EntireTime) return true;
    if (span < ChartSpanCode::SixMonths || span > ChartSpanCode::FiveYears) return false;
    return currentMonth >= kSpanMonths[span];
}

GraphTimeAxis GraphTimeAxisFor(int span, int currentMonth) {
    const int m = std::clamp(currentMonth, 1, kLastMonth);
    GraphTimeAxis axis;
    if (!ChartSpanAllowed(span, m)) span = ChartSpanCode::EntireTime;
    axis.Span = static_cast<int16_t>(span);
    switch (span) {
        case ChartSpanCode::SixMonths:
            axis.RowCount = 6;
            axis.Spacing = 1;
            break;
        case ChartSpanCode::OneYear:
            axis.RowCount = 12;
            axis.Spacing = CeilDiv(12, 6);
            axis.Indented = true;
            axis.AutomaticLayout = false;
            break;
        case ChartSpanCode::ThreeYears:
            axis.RowCount = 36;
            axis.LabelStride = axis.Spacing = 6;
            axis.Indented = true;
            axis.AutomaticLayout = false;
            break;
        case ChartSpanCode::FiveYears:
            axis.RowCount = 60;
            axis.LabelStride = axis.Spacing = 10;
            axis.Indented = true;
            axis.AutomaticLayout = false;
            break;
        default:  // "Entire Time"
            axis.RowCount = m;
            if (m > 6) {
                axis.Spacing = CeilDiv(m, 6);
                axis.Indented = true;
                axis.AutomaticLayout = false;
            } else {
                // Short games keep the chart's own layout; the spacing is set to 1 rather than left at
                // whatever a longer span set before.
                axis.Spacing = 1;
            }
            break;
    }
    axis.FirstMonth = m - axis.RowCount + 1;
    return axis;
}

int16_t StepChartSpan(int span, int currentMonth, bool forward) {
    // A code outside 0..4 steps as if it were "Entire Time".
    int s = span >= ChartSpanCode::SixMonths && span <= ChartSpanCode::EntireTime ? span : ChartSpanCode::EntireTime;
    do {
        if (forward) s = s == ChartSpanCode::EntireTime ? ChartSpanCode::SixMonths : s + 1;
        else s = s == ChartSpanCode::SixMonths ? ChartSpanCode::EntireTime : s - 1;
    } while (!ChartSpanAllowed(s, currentMonth));
    return static_cast<int16_t>(s);
}

std::string_view ChartSpanCaption(int span) {
    return span >= 0 && span < static_cast<int>(kSpanCaptions.size()) ? kSpanCaptions[span] : std::string_view();
}

std::string GraphRowLabel(const GameState& game, int month, bool indented) {
    const double date = GameMonthDate(game, month);
    char year[16];
    std::snprintf(year, sizeof year, "%04d", CivilFromOleDate(date).Year);
    return (indented ? "  " : "") + MonthAbbrev(date) + " " + year;
}

}  // namespace gusherton
