// The county boxes' figures and the land-plot screen's figures, status and row sets.

#include <gtest/gtest.h>

#include "land/land_figures.h"
#include "state/calendar.h"
#include "support/game_builder.h"

namespace gusherton::testing {
namespace {

// Plot 1 pumps 3 × 2,000 = 6,000 but counts only its 5,000 of reserves; ordered plot 2 and plot 3,
// under sale, count as owned but add no output, so the county's rate is 5,000. Reserves sum all
// four plots (15,000), and each average divides by four.
TEST(CountyBoxFigures, CountsOwnedPlotsAndAveragesOverEveryPlot) {
    auto game = BuildGame(
        "plots 1 4\n"
        "plot 1 1 own=owned wells=3 rate=2000 reserves=5000 land=40000 strike=0.25\n"  // 6,000 > 5,000: 5,000
        "plot 1 2 own=ordered wells=1 rate=100 reserves=8000 land=20000 strike=0.5\n"  // bought: owned, no output
        "plot 1 3 own=owned sale=finding wells=2 rate=100 reserves=900 land=-30000 strike=0.75\n"  // under sale
        "plot 1 4 reserves=1100 land=10000 strike=0.3268");
    const CountyBoxFigures f = ComputeCountyBoxFigures(*game, 1);
    EXPECT_EQ(f.OwnedPlots, "3");
    EXPECT_EQ(f.PlotsForSale, "1");
    // Strike average: (0.25 + 0.5 + 0.75 + 0.3268) / 4 = 0.4567, shown as 45.67%.
    EXPECT_EQ(f.AveragePlotPrice, "$10,000");  // (40,000 + 20,000 - 30,000 + 10,000) / 4
    EXPECT_EQ(f.DepletionRate, "5,000");
    EXPECT_EQ(f.ReservesRemaining, "15,000");
    EXPECT_EQ(f.WellsOwned, "6");
    EXPECT_EQ(f.AverageReserves, "3,750");
    EXPECT_EQ(f.AverageStrike, "45.67%");

    // An empty script leaves county 2 with only the builder's own plots: none owned, no wells,
    // nothing pumped.
    auto none = BuildGame("");
    const CountyBoxFigures empty = ComputeCountyBoxFigures(*none, 2);
    EXPECT_EQ(empty.OwnedPlots, "0");
    EXPECT_EQ(empty.PlotsForSale, "2");
    EXPECT_EQ(empty.WellsOwned, "0");
    EXPECT_EQ(empty.DepletionRate, "0");
    EXPECT_EQ(empty.ReservesRemaining, "200,000");
}

// Each status is the first group that matches. A marked survey reads as surveying, but marked
// purchases, drills and sales read as if unmarked. Rows are Short for unsurveyed, sold or depleted
// plots, Surveyed for surveyed plots without working wells, and All for improved plots with
// reserves.
TEST(LandPlotFigures, StatusAndRowsByTheFirstMatchingGroup) {
    const struct {
        const char* plot;
        const char* status;
        PlotRows rows;
    } cases[] = {
        {"plot 1 1", "For Sale", PlotRows::Short},
        {"plot 1 1 survey=ordered", "For Sale / Surveying", PlotRows::Short},
        {"plot 1 1 survey=marked", "For Sale / Surveying", PlotRows::Short},
        {"plot 1 1 survey=done sale=sold", "Sold", PlotRows::Short},
        {"plot 1 1 survey=done own=ordered", "For Sale / Purchasing", PlotRows::Surveyed},
        {"plot 1 1 survey=done", "For Sale / Surveyed", PlotRows::Surveyed},
        {"plot 1 1 survey=done own=marked", "For Sale / Surveyed", PlotRows::Surveyed},
        {"plot 1 1 survey=done own=owned wells=0", "Purchased / Unimproved", PlotRows::Surveyed},
        {"plot 1 1 survey=done own=owned wells=0 drill=4", "Purchased / Drilling", PlotRows::Surveyed},
        {"plot 1 1 survey=done own=owned wells=0 drill=marked", "Purchased / Unimproved", PlotRows::Surveyed},
        {"plot 1 1 survey=done own=owned wells=2 reserves=10", "Purchased / Improved", PlotRows::All},
        {"plot 1 1 survey=done own=owned wells=2 reserves=10 sale=finding", "Purchased / Finding Buyer", PlotRows::All},
        {"plot 1 1 survey=done own=owned wells=2 reserves=10 sale=selling", "Purchased / Selling", PlotRows::All},
        {"plot 1 1 survey=done own=owned wells=2 reserves=10 sale=marked", "Purchased / Improved", PlotRows::All},
        {"plot 1 1 survey=done own=owned wells=2 reserves=0", "Purchased / Depleted", PlotRows::Short},
        {"plot 1 1 survey=done own=owned wells=2 reserves=0 sale=finding", "Purchased / Finding Buyer",
         PlotRows::Short},
        {"plot 1 1 survey=done own=owned wells=2 reserves=0 sale=selling", "Purchased / Selling", PlotRows::Short},
        {"plot 1 1 survey=done own=owned wells=2 reserves=0 sale=marked", "Purchased / Depleted", PlotRows::Short},
    };
    // Each case builds its own game, so no state carries over between cases; the trace names the
    // case that fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plot);
        auto game = BuildGame(c.plot);
        const LandPlotFigures f = ComputeLandPlotFigures(*game, 1, 1);
        EXPECT_EQ(f.Status, c.status);
        EXPECT_EQ(f.Rows, c.rows);
    }
}

// Depletion month = current month + ceil(reserves / (wells × rate)), so a whole month is needed
// for any remainder.
TEST(LandPlotFigures, FormatsAndTheDepletionMonth) {
    auto game = BuildGame(
        "month 3\ncash 1234567.891\nplot 1 1 survey=done own=owned sale=finding land=-45000 wells=2 rate=500 "
        "reserves=1000 cost=12500 strike=0.4567 name=Red_Hill_Flats");
    game->StartDate = OleDateFromCivil(2001, 1, 15);
    LandPlotFigures f = ComputeLandPlotFigures(*game, 1, 1);
    // Underscores in the script's name are read as spaces.
    EXPECT_EQ(f.PlotName, "Red Hill Flats");
    // Cash is shown to cents: 1,234,567.891 becomes $1,234,567.89.
    EXPECT_EQ(f.Cash, "$1,234,567.89");
    EXPECT_EQ(f.LandValue, "$45,000.00");  // under sale the value is held negative
    EXPECT_EQ(f.Wells, "2");
    EXPECT_EQ(f.PumpingRate, "500");
    EXPECT_EQ(f.CostPerWell, "$12,500.00");
    EXPECT_EQ(f.StrikePercent, "45.67%");
    EXPECT_EQ(f.OilReserves, "1,000");
    EXPECT_EQ(f.DepletionRate, "1,000");
    EXPECT_EQ(f.Area, "1 acres");
    // 1,000 / (2 × 500) = 1, so month 3 + 1 = 4.
    EXPECT_EQ(DepletionMonth(*game, 1, 1), 4);  // r = 1: the month after
    // 2 × 400 = 800 and 1,000 / 800 = 1.25 rounds up to 2 months, giving month 5.
    game->Counties[1].PumpingRate[1] = 400;     // r = 1.25: two months on
    EXPECT_EQ(DepletionMonth(*game, 1, 1), 5);
    // Month 1 is the start date's month, January 2001, so month 5 is May 2001.
    EXPECT_EQ(ComputeLandPlotFigures(*game, 1, 1).DepletionMonth, "May 2001 (5)");
    game->Counties[1].ReservesRemaining[1] = 0;  // r = 0: this month
    EXPECT_EQ(DepletionMonth(*game, 1, 1), 3);
    // 27 − 1 = 26 months after January 2001 is March 2003.
    EXPECT_EQ(DepletionMonthCaption(*game, 27), "March 2003 (27)");
    // No wells, or wells that pump nothing: "0".
    game->Counties[1].Wells[1] = 0;
    EXPECT_EQ(ComputeLandPlotFigures(*game, 1, 1).DepletionMonth, "0");
    game->Counties[1].Wells[1] = 3;
    game->Counties[1].PumpingRate[1] = 0;
    EXPECT_EQ(ComputeLandPlotFigures(*game, 1, 1).DepletionMonth, "0");
    // Far beyond the game, and products past 32 bits.
    game->Counties[1].Wells[1] = 2000000000;
    game->Counties[1].PumpingRate[1] = 2000000000;
    game->Counties[1].ReservesRemaining[1] = 2000000000;
    EXPECT_EQ(ComputeLandPlotFigures(*game, 1, 1).DepletionRate, "4,000,000,000,000,000,000");
    // 2e9 / 4e18 is a tiny fraction that rounds up to one month: 3 + 1 = 4.
    EXPECT_EQ(DepletionMonth(*game, 1, 1), 4);
    game->Counties[1].Wells[1] = 1;
    game->Counties[1].PumpingRate[1] = 1;
    // At one gallon a month, 2e9 of reserves take 2e9 months.
    EXPECT_EQ(DepletionMonth(*game, 1, 1), 3 + 2000000000LL);
    // (2,000,000,003 − 1) / 12 = 166,666,666 years with 10 months left over: November of 2001 +
    // 166,666,666.
    EXPECT_EQ(DepletionMonthCaption(*game, 2000000003), "November 166668667 (2000000003)");
}

}  // namespace
}  // namespace gusherton::testing
