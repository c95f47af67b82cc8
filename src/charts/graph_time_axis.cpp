/*
 * Works out the big graph's time axis from a span code and the current month, and gives the span
 * captions and the row labels. GraphTimeAxisFor clamps the month, lets ChartSpanDrawn pick the
 * span actually drawn, and sets the row count, label stride, spacing and layout for that span.
 * Only after that does it derive the first month from the row count. Row labels turn a game month
 * into a date through the game's calendar.
 */
#include "charts/graph_time_axis.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "state/calendar.h"
#include "state/records.h"

namespace gusherton {

namespace {

constexpr std::array<std::string_view, 5> kSpanCaptions = {"6 Months", "1 Year", "3 Years", "5 Years", "Entire Time"};

// Division rounded up for positive operands: CeilDiv(12, 6) is 2 and CeilDiv(13, 6) is 3.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

GraphTimeAxis GraphTimeAxisFor(int span, int currentMonth) {
    // The clamp keeps m at 1 or more, so the month arithmetic below never starts from zero or a
    // negative month.
    const int m = std::clamp(currentMonth, 1, kLastMonth);
    GraphTimeAxis axis;
    // The asked-for span is replaced by the one drawn, so both Span and the switch below follow
    // the drawn span.
    span = ChartSpanDrawn(span, m);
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
        // Any code not matched above lands here. For example, m = 20 gives 20 rows and spacing
        // CeilDiv(20, 6) = 4, fixed and indented.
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
    // The first month is derived from the row count. For example, OneYear in month 30 gives 12
    // rows from month 19, and "Entire Time" always gives month 1.
    axis.FirstMonth = m - axis.RowCount + 1;
    return axis;
}

std::string_view ChartSpanCaption(int span) {
    // Codes outside the table return an empty view instead of indexing past the array.
    return span >= 0 && span < static_cast<int>(kSpanCaptions.size()) ? kSpanCaptions[span] : std::string_view();
}

std::string GraphRowLabel(const GameState& game, int month, bool indented) {
    const double date = GameMonthDate(game, month);
    char year[16];
    // The year is zero-padded to four digits, and 16 bytes hold any int the format can produce.
    std::snprintf(year, sizeof year, "%04d", CivilFromOleDate(date).Year);
    return (indented ? "  " : "") + MonthAbbrev(date) + " " + year;
}

}  // namespace gusherton
