// What the big graph shows: slots in the visiting order, rows and labels, and the value range.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charts/graph_plan.h"
#include "state/game_state.h"
#include "support/game_builder.h"

namespace gusherton {
namespace {

using testing::BuildGame;

// Collects each slot's legend in slot order, so a test can compare the whole sequence of drawn
// items at once.
std::vector<std::string> Legends(const GraphPlan& plan) {
    std::vector<std::string> legends;
    for (const GraphSlot& slot : plan.Slots) legends.push_back(slot.Legend);
    return legends;
}

// The five ticks are made in the order Bank, land plots, products, General, yet the plan lists
// them General, Products, Land Plots, Bank. The Lubricants price is counted and drawn while the
// chart product is Gasoline, so CountCharts and the plan read every product's marks, not only the
// shown product's.
TEST(GraphPlan, SlotsFollowTheVisitingOrderNotTheOrderOfTicking) {
    auto game = BuildGame("county 5 Mills County");
    game->ChartSpan = ChartSpanCode::EntireTime;
    game->ChartProduct = ProductCode::Gasoline;
    game->BankCharts[3] = kTrue;                    // ticked first
    game->LandPlotCharts[kAllCounties][2] = kTrue;  // all counties after county 5
    game->LandPlotCharts[5][2] = kTrue;
    game->ProductCharts[ProductCode::Lubricants][1] = kTrue;  // a product the boxes do not show
    game->GeneralCharts[1] = kTrue;                           // ticked last
    EXPECT_EQ(CountCharts(*game), 5);
    EXPECT_EQ(Legends(PlanGraph(*game)), (std::vector<std::string>{"Cash", "Lubricants Price", "Mills Owned Plots",
                                                                   "All Owned Plots", "Interest Rate"}));
}

// Nine crude items are counted, but the plan keeps six slots. The sixth slot's legend names the
// last item that got in.
TEST(GraphPlan, NeverMoreThanSixSlots) {
    auto game = BuildGame();
    for (int i = 0; i < 9; ++i) game->CrudeCharts[i] = kTrue;
    EXPECT_EQ(CountCharts(*game), 9);
    const GraphPlan plan = PlanGraph(*game);
    ASSERT_EQ(plan.Slots.size(), 6u);
    EXPECT_EQ(plan.Slots[5].Legend, "Crude from Wells");
}

// Cash of month m is 1000·m. The three-year span at month 40 covers months 5 to 40 (40 − 36 + 1 =
// 5), giving 36 values from 5000 to 40000 and a label on every sixth row, starting at row 1.
TEST(GraphPlan, RowsAreTheSpansMonthsWithTheirLabels) {
    auto game = BuildGame("month 40");
    for (int m = 1; m <= 40; ++m) game->Cash[m] = 1000.0 * m;
    game->GeneralCharts[1] = kTrue;
    game->ChartSpan = ChartSpanCode::ThreeYears;
    const GraphPlan plan = PlanGraph(*game);
    ASSERT_EQ(plan.Slots.size(), 1u);
    ASSERT_EQ(plan.Slots[0].Values.size(), 36u);
    EXPECT_EQ(plan.Slots[0].Values.front(), 5000);
    EXPECT_EQ(plan.Slots[0].Values.back(), 40000);
    std::vector<int> rows;
    for (const GraphRowLabelText& label : plan.RowLabels) rows.push_back(label.Row);
    EXPECT_EQ(rows, (std::vector<int>{1, 7, 13, 19, 25, 31}));
    EXPECT_EQ(plan.RowLabels[0].Text, "  Jul 2001");  // month 5 of a game started in March 2001
    EXPECT_EQ(plan.RowLabels[5].Text, "  Jan 2004");  // month 35
}

// At month 12 a five-year span cannot be filled. The plan switches the span itself to Entire Time,
// with one value and one label per month played, starting at month 1.
TEST(GraphPlan, ASpanLongerThanTheGameFallsBackToEntireTime) {
    auto game = BuildGame("month 12");
    game->ChartSpan = ChartSpanCode::FiveYears;  // left from a longer game before a load
    game->GeneralCharts[0] = kTrue;
    const GraphPlan plan = PlanGraph(*game);
    EXPECT_EQ(plan.Axis.Span, ChartSpanCode::EntireTime);
    EXPECT_EQ(plan.Axis.FirstMonth, 1);
    EXPECT_EQ(plan.Slots[0].Values.size(), 12u);
    EXPECT_EQ(plan.RowLabels.size(), 12u);
}

// Each case puts six months of cash on the six-month span. The range is the data's extremes
// widened to take in zero: all-positive data bottom out at 0, all-negative data top out at 0, and
// all-zero data give 0 to 0. The 3e15 case checks that large figures come through unchanged.
TEST(GraphPlan, TheValueRangeAlwaysHoldsZero) {
    struct Case {
        std::vector<double> Cash;  // months 1..6
        double Maximum;
        double Minimum;
    };
    const Case cases[] = {
        {{5, 7, 9, 11, 13, 12}, 13, 0},
        {{-5, -7, -9, -11, -13, -2}, 0, -13},
        {{-5, 7, 0, 11, -13, 2}, 11, -13},
        {{0, 0, 0, 0, 0, 0}, 0, 0},
        {{2e15, 3e15, 1e15, 2e15, 2e15, 2e15}, 3e15, 0},
    };
    for (const Case& c : cases) {
        auto game = BuildGame("month 6");
        for (int m = 1; m <= 6; ++m) game->Cash[m] = c.Cash[m - 1];
        game->GeneralCharts[1] = kTrue;
        game->ChartSpan = ChartSpanCode::SixMonths;
        const GraphPlan plan = PlanGraph(*game);
        EXPECT_EQ(plan.Maximum, c.Maximum);
        EXPECT_EQ(plan.Minimum, c.Minimum);
    }
    // Nothing is ticked here, so the negative cash in the state must not widen the range. The plan
    // has no slots and a 0 to 0 range, while the axis for month 6 still gets its six rows.
    auto nothing = BuildGame("month 6\ncash -50");
    const GraphPlan empty = PlanGraph(*nothing);
    EXPECT_TRUE(empty.Slots.empty());
    EXPECT_EQ(empty.Maximum, 0);
    EXPECT_EQ(empty.Minimum, 0);
    EXPECT_EQ(empty.Axis.RowCount, 6) << "the time axis is still set up";
}

}  // namespace
}  // namespace gusherton
