// The bar arithmetic of the end-of-game window (shares, the largest share, the steps, column places
// and percent labels), the source columns' shading, the selectors and the label patterns.
#include <gtest/gtest.h>

#include <set>

#include "endgame/end_game_display.h"
#include "endgame/end_game_statistics.h"
#include "support/game_builder.h"

namespace gusherton {
namespace {

using testing::BuildGame;

// A run of one group: every step's column place and percent label of bar `bar`.
struct BarRun {
    // One entry per step, from step 0 through the last step, so a run always holds at least one
    // column.
    std::vector<int32_t> X;
    std::vector<std::string> Percent;
};
// The steps are counted from the largest share of group `which`, not from the bar's own share, so
// every bar of a group runs the same number of steps and only its columns and percents differ.
BarRun RunBar(const BarShares& shares, int16_t which, int bar) {
    const double largest = LargestShare(shares, which);
    BarRun run;
    // The bound is inclusive: when LastBarStep is 0 the run still has its single step 0 at column
    // 347.
    for (int32_t i = 0; i <= LastBarStep(largest); ++i) {
        run.X.push_back(BarColumnX(shares[bar], i, largest));
        run.Percent.push_back(BarPercentText(shares[bar], i, largest));
    }
    return run;
}

// Counties 1 and 2 own one like plot each: every county share of county 1 is 0.5. Nothing refined.
std::unique_ptr<GameState> HalfAndHalf() {
    return BuildGame(R"(
        plot 1 1 own=owned wells=2
        plot 2 1 own=owned wells=2
    )");
}

TEST(EndGameBars, LargestShareOneHalfRuns114StepsToX460) {
    auto game = HalfAndHalf();
    // Tick 0 is passed as the current clock, and the shares are for county 1 and product 1.
    const BarShares shares = ComputeBarShares(GatherEndGameStatistics(*game, 0), 1, 1);
    // Only the county group's bars, those below kFirstProductBar, are checked here.
    for (int bar = 0; bar < kFirstProductBar; ++bar) {
        if (bar == 1) continue;  // nothing pumped: share 0
        EXPECT_EQ(shares[bar], 0.5) << bar;
    }
    EXPECT_EQ(LargestShare(shares, BarGroupCode::CountyBars), 0.5);
    const BarRun run = RunBar(shares, BarGroupCode::CountyBars, 0);
    // 227 x 0.5 = 113.5 gives a last step of 113, so the run has 114 steps.
    ASSERT_EQ(run.X.size(), 114u);  // steps 0 to 113
    // The share equals the largest, so 347 + 0.5 x i / 0.5 moves exactly one column per step.
    for (size_t i = 0; i < run.X.size(); ++i) EXPECT_EQ(run.X[i], 347 + static_cast<int32_t>(i));
    EXPECT_EQ(run.X.back(), 460);
    EXPECT_EQ(run.Percent.front(), "0.00%");
    EXPECT_EQ(run.Percent[run.Percent.size() - 2], "49.34%");  // counting up: 0.5 x 112 / 113.5
    EXPECT_EQ(run.Percent.back(), "50.00%");                   // the last step: the share itself
    // The bar with nothing pumped stays one column at 0.00%.
    const BarRun crude = RunBar(shares, BarGroupCode::CountyBars, 1);
    EXPECT_EQ(std::set<int32_t>(crude.X.begin(), crude.X.end()), std::set<int32_t>{347});
    EXPECT_EQ(crude.Percent.back(), "0.00%");
}

// A whole game's refining. 227 x L is whole for none of the products, so counting up by the bar's
// columns alone would end below the share; the last step shows the share itself.
TEST(EndGameBars, TheLastStepShowsTheShareItself) {
    auto game = BuildGame(R"(
        plot 1 1 own=owned wells=2
        refine lubricants 44699487
        refine gasoline 43965972
        refine fuel-oil 26401167
        refine oil-products 5097737
        refine kerosene 1500000
    )");
    // The statistics are gathered once; only the product picked changes from pass to pass.
    const EndGameStatistics stats = GatherEndGameStatistics(*game, 0);
    // Index 0 is left empty because products count from 1. The shares are of the 121,664,363
    // gallons refined in all, and the last entry, the all-products choice, is the whole.
    const char* const shares[] = {"", "36.74%", "36.14%", "21.70%", "4.19%", "1.23%", "100.00%"};
    for (int16_t product = 1; product <= kAllProducts; ++product) {
        SCOPED_TRACE(product);
        // Each pass animates only the product group and reads its first bar, the bar of the
        // product picked.
        const BarRun run = RunBar(ComputeBarShares(stats, 1, product), BarGroupCode::ProductBars, kFirstProductBar);
        EXPECT_EQ(run.Percent.back(), shares[product]);
    }
}

TEST(EndGameBars, AllCountiesFillsEveryBarWithATotal) {
    auto game = HalfAndHalf();
    // Month 1's crude from county 2's wells gives the crude bar a nonzero total, so every county
    // bar, crude included, is filled.
    game->CrudeMarket[1].CrudeFromWells[2] = TaggedNumber::FromInt32(5000);
    // With all counties chosen, each bar's figure is the total itself, so every share is 1 and the
    // last step is 227.
    const BarShares shares = ComputeBarShares(GatherEndGameStatistics(*game, 0), kAllCounties, 1);
    for (int bar = 0; bar < kFirstProductBar; ++bar) {
        const BarRun run = RunBar(shares, BarGroupCode::CountyBars, bar);
        ASSERT_EQ(run.X.size(), 228u) << bar;
        // 228 distinct columns in 228 steps shows that each step moves exactly one column.
        EXPECT_EQ(std::set<int32_t>(run.X.begin(), run.X.end()).size(), 228u) << bar;  // columns 347..574
        EXPECT_EQ(run.X.front(), 347);
        EXPECT_EQ(run.X.back(), 574);
        EXPECT_EQ(run.Percent.back(), "100.00%") << bar;
    }
}

TEST(EndGameBars, NoRefiningOrSellingGivesOneStepProductRuns) {
    auto game = HalfAndHalf();
    const EndGameStatistics stats = GatherEndGameStatistics(*game, 0);
    for (int16_t product = 1; product <= kAllProducts; ++product) {
        const BarShares shares = ComputeBarShares(stats, 1, product);
        // With every product share 0, the largest falls back to kSmallestLargestShare, whose last
        // step is 0.
        EXPECT_EQ(LargestShare(shares, BarGroupCode::ProductBars), kSmallestLargestShare);
        for (int bar = kFirstProductBar; bar < kBarCount; ++bar) {
            const BarRun run = RunBar(shares, BarGroupCode::ProductBars, bar);
            ASSERT_EQ(run.X.size(), 1u);
            EXPECT_EQ(run.X[0], 347);
            EXPECT_EQ(run.Percent[0], "0.00%");
        }
    }
}

TEST(EndGameBars, TheLargestShareComesFromTheAnimatedGroupOnly) {
    // Bars 0 to 5 form the county group and bars 6 to 9 the product group; 0.75 appears twice in
    // the county group and 0.9 sits in bar 7.
    BarShares shares{0.25, 0.75, 0.1, 0, 0, 0.75, 0.4, 0.9, 0, 0.2};
    EXPECT_EQ(LargestShare(shares, BarGroupCode::CountyBars), 0.75);
    EXPECT_EQ(LargestShare(shares, BarGroupCode::ProductBars), 0.9);
    EXPECT_EQ(LargestShare(shares, BarGroupCode::AllBars), 0.9);
    const BarShares none{};
    // An all-zero set does not give 0 but the floor kSmallestLargestShare.
    EXPECT_EQ(LargestShare(none, BarGroupCode::AllBars), kSmallestLargestShare);
    for (int bar = 0; bar < kBarCount; ++bar) {
        EXPECT_TRUE(BarAnimated(BarGroupCode::AllBars, bar));
        EXPECT_EQ(BarAnimated(BarGroupCode::CountyBars, bar), bar < 6);
        EXPECT_EQ(BarAnimated(BarGroupCode::ProductBars, bar), bar >= 6);
    }
}

TEST(EndGameBars, ColumnPlacesRoundHalvesToEvenAndRowsFollowTheLayout) {
    // 347 + 0.25 x i / 0.5: i = 1 gives 347.5 -> 348, i = 3 gives 348.5 -> 348, i = 5 gives 349.5 -> 350.
    EXPECT_EQ(BarColumnX(0.25, 1, 0.5), 348);
    EXPECT_EQ(BarColumnX(0.25, 3, 0.5), 348);
    EXPECT_EQ(BarColumnX(0.25, 5, 0.5), 350);
    // A share of 0.3: 227 x 0.3 = 68.1, so 69 steps ending at column 415 and 29.96%.
    EXPECT_EQ(LastBarStep(0.3), 68);
    EXPECT_EQ(BarColumnX(0.3, 68, 0.3), 415);
    EXPECT_EQ(BarPercentText(0.3, 67, 0.3), "29.52%");
    EXPECT_EQ(BarPercentText(0.3, 68, 0.3), "30.00%");
    // Within a group the rows are 24 pixels apart: 171 + 24 x bar for counties and 355 + 24 x (bar
    // - 6) for products.
    const std::pair<int, int> rows[] = {{0, 171}, {1, 195}, {5, 291}, {6, 355}, {7, 379}, {9, 427}};
    for (const auto& [bar, y] : rows) EXPECT_EQ(BarColumnY(bar), y) << bar;
    // The product bars are numbered again from 0 in their own label array.
    EXPECT_EQ(BarPercentLabelName(0), "lblCountyInfoPcts(0)");
    EXPECT_EQ(BarPercentLabelName(5), "lblCountyInfoPcts(5)");
    EXPECT_EQ(BarPercentLabelName(6), "lblProductInfoPcts(0)");
    EXPECT_EQ(BarPercentLabelName(9), "lblProductInfoPcts(3)");
}

TEST(EndGameBars, SourceColumnsShadeFromWhiteThroughTheFullColourToBlack) {
    const BarRgb white{255, 255, 255};
    const BarRgb black{0, 0, 0};
    // Each source column has 17 rows, 0 to 16, with the bar's full colour in the middle at row 8.
    for (int bar = 0; bar < kBarCount; ++bar) {
        EXPECT_EQ(BarShade(bar, 0), white) << bar;
        EXPECT_EQ(BarShade(bar, 8), BarFullColour(bar)) << bar;
        EXPECT_EQ(BarShade(bar, 16), black) << bar;
        for (int row = 1; row < 17; ++row) {  // every channel only darkens down the column
            const BarRgb a = BarShade(bar, row - 1);
            const BarRgb b = BarShade(bar, row);
            EXPECT_TRUE(b.Red <= a.Red && b.Green <= a.Green && b.Blue <= a.Blue) << bar << " " << row;
        }
    }
    EXPECT_EQ(BarFullColour(1), (BarRgb{255, 127, 1}));
    EXPECT_EQ(BarShade(0, 4), (BarRgb{255, 128, 128}));  // halfway from white to red
    EXPECT_EQ(BarShade(7, 12), (BarRgb{0, 0, 128}));     // halfway from blue to black
}

TEST(EndGameSelectors, ArrowsWrapAndNameTheChoice) {
    // County 7 and product 6 are the "all" choices, and the arrows wrap past them back to 1.
    auto game = BuildGame();
    EXPECT_EQ(NextStatsCounty(6), 7);
    EXPECT_EQ(NextStatsCounty(7), 1);
    EXPECT_EQ(PreviousStatsCounty(1), 7);
    EXPECT_EQ(PreviousStatsCounty(2), 1);
    EXPECT_EQ(NextStatsProduct(5), 6);
    EXPECT_EQ(NextStatsProduct(6), 1);
    EXPECT_EQ(PreviousStatsProduct(1), 6);
    EXPECT_EQ(StatsCountyName(*game, 7), "All Counties");
    EXPECT_EQ(StatsCountyName(*game, 2), game->CountyName[2]);
    EXPECT_EQ(StatsProductName(*game, 6), "All Products");
    EXPECT_EQ(StatsProductName(*game, 3), game->ProductName[3]);
}

TEST(EndGameLabels, HourAndMinuteTakeTheSingularForOne) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "0 hours, 0 minutes"}, {1, 1, "1 hour, 1 minute"},       {1, 0, "1 hour, 0 minutes"},
        {0, 1, "0 hours, 1 minute"},  {12, 59, "12 hours, 59 minutes"}, {1234, 2, "1234 hours, 2 minutes"},
    };
    // Only a count of exactly 1 takes the singular; 0 takes the plural like any other count.
    for (const auto& [hours, minutes, text] : cases) EXPECT_EQ(TimePlayedText(hours, minutes), text);
}

TEST(EndGameLabels, EveryValueLabelInItsOrderWithItsPatternAndUnit) {
    // The net worth of 98,765,432.105 shows rounded up to 98,765,432.11.
    auto game = BuildGame(R"(
        net-worth 98765432.105
        cash 1500.5
        plot 1 1 own=owned wells=1234 cost=1000 full=2500000.25
    )");
    EndGameStatistics stats = GatherEndGameStatistics(*game, 0);
    // Hours and minutes are overwritten after gathering, so the time label does not depend on the
    // clock tick.
    stats.HoursPlayed = 3;
    stats.MinutesPlayed = 7;
    // County info(2) shows "1 acres" for a plot with no blocks and keeps the plural unit; county
    // info(5) is 1,234 wells at 1,000 each.
    const std::vector<LabelText> expected = {
        {"lblGenInfo(0)", "$98,765,432.11"},
        {"lblGenInfo(1)", "$1,500.50"},
        {"lblGenInfo(2)", "0 gals."},
        {"lblGenInfo(3)", "0 gals."},
        {"lblGenInfo(4)", "3 hours, 7 minutes"},
        {"lblBankInfo(0)", "$0.00"},
        {"lblBankInfo(1)", "$0.00"},
        {"lblBankInfo(2)", "0 gals."},
        {"lblBankInfo(3)", "$0.00"},
        {"lblCountyInfo(0)", "1"},
        {"lblCountyInfo(1)", "0 gals."},
        {"lblCountyInfo(2)", "1 acres"},
        {"lblCountyInfo(3)", "$2,500,000.25"},
        {"lblCountyInfo(4)", "1,234 wells"},
        {"lblCountyInfo(5)", "$1,234,000.00"},
        {"lblProductInfo(0)", "0 gals."},
        {"lblProductInfo(1)", "$0.00"},
        {"lblProductInfo(2)", "0 gals."},
        {"lblProductInfo(3)", "$0.00"},
    };
    // The whole list is compared, so both the order of the labels and their names matter.
    EXPECT_EQ(EndGameLabelTexts(stats, 1, 1), expected);
}

}  // namespace
}  // namespace gusherton
