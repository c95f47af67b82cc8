#pragma once
// The big graph's time axis: which months a span shows, which rows carry labels and how they read,
// and the label and tick spacing. Row r of the graph stands for game month FirstMonth + r - 1. Which
// spans the months played allow, and the span arrows' steps, are the selection's rules
// (state/chart_selection.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "state/chart_selection.h"

namespace gusherton {

class GameState;

struct GraphTimeAxis {
    // The span drawn (ChartSpanCode): ChartSpanDrawn of the span asked for, "Entire Time" when the months
    // played do not cover it (a shorter game was loaded), which the redraw keeps (FitChartSpan).
    int16_t Span = 4;
    int RowCount = 1;
    int FirstMonth = 1;
    // Rows 1, 1 + LabelStride, 1 + 2 x LabelStride, ... get labels; the others keep what they had.
    int LabelStride = 1;
    bool Indented = false;        // two blanks before the month: "  Mar 2001"
    bool AutomaticLayout = true;  // the chart lays out its labels itself; fixed layout otherwise
    int Spacing = 1;              // label and tick spacing, rows
    friend bool operator==(const GraphTimeAxis&, const GraphTimeAxis&) = default;
};

// The time axis of span `span` (ChartSpanCode) in month `currentMonth`:
//   SixMonths    "6 Months"     6 rows from M - 5,  every row labelled, plain,    spacing 1,  automatic
//   OneYear      "1 Year"      12 rows from M - 11, every row labelled, indented, spacing 2,  fixed
//   ThreeYears   "3 Years"     36 rows from M - 35, rows 1, 7, ..., 31, indented, spacing 6,  fixed
//   FiveYears    "5 Years"     60 rows from M - 59, rows 1, 11, ..., 51, indented, spacing 10, fixed
//   EntireTime   "Entire Time"  M rows from 1, every row labelled; M above 6: indented, spacing M / 6
//                rounded up, fixed; M up to 6: plain, spacing 1, automatic.
// A span the months played do not cover, or a code outside 0..4, is drawn as "Entire Time". M is taken
// within 1..120, so the first month shown is never below 1.
GraphTimeAxis GraphTimeAxisFor(int span, int currentMonth);

// "6 Months", "1 Year", "3 Years", "5 Years", "Entire Time" for 0..4; empty otherwise.
std::string_view ChartSpanCaption(int span);

// The label of the row for game month `month`: the month's English abbreviation, a blank and its
// four-digit year ("Mar 2001"), with two blanks before it when indented ("  Mar 2001").
std::string GraphRowLabel(const GameState& game, int month, bool indented);

}  // namespace gusherton
