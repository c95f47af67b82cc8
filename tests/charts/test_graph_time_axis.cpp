// The big graph's time axis: spans, first months, labels and spacing, and the spans' captions.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "charts/graph_time_axis.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "support/game_builder.h"

namespace gusherton {

// GoogleTest calls this to print a GraphTimeAxis in failure messages, so a failed comparison shows
// every field by name.
void PrintTo(const GraphTimeAxis& a, std::ostream* os) {
    *os << "span " << a.Span << ", " << a.RowCount << " rows from month " << a.FirstMonth << ", labels every "
        << a.LabelStride << (a.Indented ? ", indented" : ", plain") << (a.AutomaticLayout ? ", automatic" : ", fixed")
        << ", spacing " << a.Spacing;
}

namespace {

struct AxisCase {
    int Span;
    int Month;
    GraphTimeAxis Expected;  // Span, RowCount, FirstMonth, LabelStride, Indented, AutomaticLayout, Spacing
};

// Spans 0 to 3 show the last 6, 12, 36 or 60 months, ending at the current month, so FirstMonth is
// the month minus the row count plus 1; for example, span 0 in month 40 starts at month 35. Span 4
// shows every month played. In every row, axes with more than 6 rows are indented with a fixed
// layout, and Spacing is the row count divided by 6, rounded up; for example, 40 rows give 7.
TEST(GraphTimeAxis, SpanTable) {
    const AxisCase cases[] = {
        {4, 1, {4, 1, 1, 1, false, true, 1}},
        {4, 6, {4, 6, 1, 1, false, true, 1}},
        {4, 7, {4, 7, 1, 1, true, false, 2}},
        {4, 12, {4, 12, 1, 1, true, false, 2}},
        {4, 13, {4, 13, 1, 1, true, false, 3}},
        {4, 40, {4, 40, 1, 1, true, false, 7}},
        {4, 120, {4, 120, 1, 1, true, false, 20}},
        {0, 6, {0, 6, 1, 1, false, true, 1}},
        {0, 40, {0, 6, 35, 1, false, true, 1}},
        {1, 12, {1, 12, 1, 1, true, false, 2}},
        {1, 40, {1, 12, 29, 1, true, false, 2}},
        {2, 36, {2, 36, 1, 6, true, false, 6}},
        {2, 40, {2, 36, 5, 6, true, false, 6}},
        {3, 60, {3, 60, 1, 10, true, false, 10}},
        {3, 120, {3, 60, 61, 10, true, false, 10}},
        // Spans longer than the months played (a shorter game loaded) are drawn as "Entire Time".
        {0, 5, {4, 5, 1, 1, false, true, 1}},
        {1, 11, {4, 11, 1, 1, true, false, 2}},
        {2, 35, {4, 35, 1, 1, true, false, 6}},
        {3, 40, {4, 40, 1, 1, true, false, 7}},
        // Codes outside 0..4 too, and the month is taken within 1..120.
        {5, 12, {4, 12, 1, 1, true, false, 2}},
        {-1, 12, {4, 12, 1, 1, true, false, 2}},
        {4, 0, {4, 1, 1, 1, false, true, 1}},
    };
    for (const AxisCase& c : cases) {
        EXPECT_EQ(GraphTimeAxisFor(c.Span, c.Month), c.Expected) << "span " << c.Span << ", month " << c.Month;
    }
}

// There are 36 rows starting at month 5, with a label every 6 rows, at rows 1, 7 and on to 31; row
// 36, which is month 40, comes after the last label.
TEST(GraphTimeAxis, ThreeYearsInMonth40LabelsMonths5To35InSixes) {
    const GraphTimeAxis axis = GraphTimeAxisFor(ChartSpanCode::ThreeYears, 40);
    std::vector<int> labelled;
    for (int row = 1; row <= axis.RowCount; row += axis.LabelStride) labelled.push_back(axis.FirstMonth + row - 1);
    EXPECT_EQ(labelled, (std::vector<int>{5, 11, 17, 23, 29, 35}));
    EXPECT_EQ(axis.FirstMonth + axis.RowCount - 1, 40);
}

// Row n is the nth month from the start date, so row 11 from March 2001 is January 2002; indented
// labels get two leading spaces.
TEST(GraphTimeAxis, RowLabels) {
    auto game = testing::BuildGame();  // starts 1 March 2001
    EXPECT_EQ(GraphRowLabel(*game, 1, false), "Mar 2001");
    EXPECT_EQ(GraphRowLabel(*game, 1, true), "  Mar 2001");
    EXPECT_EQ(GraphRowLabel(*game, 11, true), "  Jan 2002");
    EXPECT_EQ(GraphRowLabel(*game, 120, false), "Feb 2011");
    // A start on the 31st of a month, with 0.75 of a day added, must still give February for row
    // 2; that is, the months are stepped without the day overflowing into March.
    game->StartDate = OleDateFromCivil(2003, 1, 31) + 0.75;  // the end of a long month, in the evening
    EXPECT_EQ(GraphRowLabel(*game, 2, false), "Feb 2003");
    EXPECT_EQ(GraphRowLabel(*game, 13, false), "Jan 2004");
}

// Codes 0 to 4 have captions, and code 5 gives an empty string.
TEST(GraphTimeAxis, SpanCaptions) {
    const char* const captions[] = {"6 Months", "1 Year", "3 Years", "5 Years", "Entire Time"};
    for (int span = 0; span < 5; ++span) EXPECT_EQ(ChartSpanCaption(span), captions[span]);
    EXPECT_EQ(ChartSpanCaption(5), "");
}

}  // namespace
}  // namespace gusherton
