// The end-of-game figures gathered from small built games: which plots count, the sums over the
// months played, totals and plot products beyond 32 bits, and the time played across a clock wrap.
#include <gtest/gtest.h>

#include <climits>

#include "endgame/end_game_display.h"
#include "endgame/end_game_statistics.h"
#include "support/game_builder.h"

namespace gusherton {
namespace {

using testing::BuildGame;

// The value label texts by name.
std::string Label(const EndGameStatistics& stats, int16_t county, int16_t product, const std::string& name) {
    // A linear search over every label for this county and product. A missing name records a
    // failure and returns an empty text, so the test goes on.
    for (const LabelText& label : EndGameLabelTexts(stats, county, product)) {
        if (label.Name == name) return label.Text;
    }
    ADD_FAILURE() << "no label " << name;
    return {};
}

// Gives plot p of a county `blocks` blocks of the map (2.5 acres each).
void GiveBlocks(GameState& game, int county, int plot, int blocks, int row) {
    // Columns 0 to blocks - 1 of one row are marked with the plot's number; any earlier owner of
    // those blocks is overwritten.
    for (int x = 0; x < blocks; ++x) game.Counties[county].BlockAt(x, row) = static_cast<int16_t>(plot);
}

TEST(EndGameStatistics, ACountyNeverOwnedShowsZerosAndOneColumnBars) {
    auto game = BuildGame(R"(
        plot 1 1 own=owned wells=1
        plot 1 2 own=owned wells=2
    )");
    const EndGameStatistics stats = GatherEndGameStatistics(*game, 0);
    const int16_t never = 2;
    EXPECT_EQ(Label(stats, never, 1, "lblCountyInfo(0)"), "0");
    EXPECT_EQ(Label(stats, never, 1, "lblCountyInfo(1)"), "0 gals.");
    EXPECT_EQ(Label(stats, never, 1, "lblCountyInfo(2)"), "0 acres");
    EXPECT_EQ(Label(stats, never, 1, "lblCountyInfo(3)"), "$0.00");
    EXPECT_EQ(Label(stats, never, 1, "lblCountyInfo(4)"), "0 wells");
    EXPECT_EQ(Label(stats, never, 1, "lblCountyInfo(5)"), "$0.00");

    const BarShares shares = ComputeBarShares(stats, never, 1);
    const double largest = LargestShare(shares, BarGroupCode::CountyBars);
    // All shares are 0, so the largest falls back to its floor.
    EXPECT_EQ(largest, kSmallestLargestShare);
    EXPECT_EQ(LastBarStep(largest), 0);  // one step: the first column alone
    for (int bar = 0; bar < kFirstProductBar; ++bar) {
        EXPECT_EQ(shares[bar], 0.0) << bar;
        EXPECT_EQ(BarColumnX(shares[bar], 0, largest), 347) << bar;
        EXPECT_EQ(BarPercentText(shares[bar], 0, largest), "0.00%") << bar;
    }
}

TEST(EndGameStatistics, PlotsCountByOwnershipOrSaleWellsCountOnEveryPlot) {
    struct Case {
        const char* plot;
        bool counted;
    };
    const Case cases[] = {
        {"own=owned", true},
        {"own=owned sale=finding", true},  // up for sale
        {"own=owned sale=selling", true},  // sale under way
        {"own=none sale=sold", true},      // sold, or repossessed: a seized plot ends as sold
        {"own=none", false},               // never bought
        {"own=ordered", false},            // bought this month, not yet owned
        {"own=marked", false},
        {"own=none sale=finding", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot);
        // Each case builds a fresh game with plot 2 of county 3, so no case carries over into
        // another.
        auto game = BuildGame(std::string("plot 3 2 wells=4 cost=25000 full=310000 ") + c.plot);
        GiveBlocks(*game, 3, 2, 6, 0);  // 15 acres
        const EndGameStatistics stats = GatherEndGameStatistics(*game, 0);
        EXPECT_EQ(stats.CountyPlotsOwned[3], c.counted ? 1 : 0);
        EXPECT_EQ(stats.CountyAcreage[3], c.counted ? 15 : 0);
        EXPECT_EQ(stats.CountyInitialLandValue[3], c.counted ? 310000 : 0);
        // The wells count whatever became of the plot.
        EXPECT_EQ(stats.CountyWells[3], 4);
        // Four wells at a cost of 25,000 each make 100,000.
        EXPECT_EQ(stats.CountyWellsValue[3], 100000);
        EXPECT_EQ(stats.CountyWells[kAllCounties], 4);
    }
}

TEST(EndGameStatistics, AllCountiesSumTheSixCounties) {
    auto game = BuildGame(R"(
        plot 1 1 own=owned wells=1 full=100000
        plot 2 1 own=none sale=sold wells=3 cost=5000 full=50000
        plot 2 2 own=none wells=2 cost=7000
        plot 6 2 own=owned sale=finding wells=0 full=25000.5
    )");
    GiveBlocks(*game, 1, 1, 4, 0);  // 10 acres
    GiveBlocks(*game, 2, 1, 3, 1);  // 7.5 acres: 8 (halves to even)
    game->CrudeMarket[3].CrudeFromWells[2] = TaggedNumber::FromInt32(4000);
    // Month 3 is the last month played, so the crude pumped in month 3 falls inside the sums.
    game->CurrentMonth = 3;
    const EndGameStatistics stats = GatherEndGameStatistics(*game, 0);
    // Plots 1 1, 2 1 (sold) and 6 2 (for sale) count; plot 2 2 was never bought.
    EXPECT_EQ(Label(stats, kAllCounties, 1, "lblCountyInfo(0)"), "3");
    EXPECT_EQ(Label(stats, kAllCounties, 1, "lblCountyInfo(1)"), "4,000 gals.");
    EXPECT_EQ(Label(stats, kAllCounties, 1, "lblCountyInfo(2)"), "19 acres");  // 10 + 8 + 1 (no blocks)
    // 100,000 + 50,000 + 25,000.5; plot 2 2's land value is not counted.
    EXPECT_EQ(Label(stats, kAllCounties, 1, "lblCountyInfo(3)"), "$175,000.50");
    // 1 + 3 + 2 + 0: the wells of plot 2 2, which was never bought, still count.
    EXPECT_EQ(Label(stats, kAllCounties, 1, "lblCountyInfo(4)"), "6 wells");
    EXPECT_EQ(Label(stats, kAllCounties, 1, "lblCountyInfo(5)"), "$39,000.00");  // 10,000 + 15,000 + 14,000
    EXPECT_EQ(Label(stats, 2, 1, "lblCountyInfo(2)"), "8 acres");
}

TEST(EndGameStatistics, MonthlySumsRunFromMonthOneToTheLastMonthPlayed) {
    auto game = BuildGame("month 4");
    for (int m = 0; m <= 5; ++m) {  // months 0 and 5 lie outside the game played
        // Months 0 and 5 are also filled, so any leak outside months 1 to 4 would change the sums.
        game->CrudeMarket[m].CrudeImported = TaggedNumber::FromInt16(static_cast<int16_t>(100 * m + 1));
        game->CrudeMarket[m].CrudeExported = TaggedNumber(2.5 * m);
        // Taxes total 1,000.25 x (1 + 2 + 3 + 4) = 10,002.50, which bank info(3) shows.
        game->Taxes[m] = 1000.25 * m;
        game->Product(m, ProductCode::Gasoline).ToRefine = TaggedNumber::FromInt32(10 * m);
        game->Product(m, ProductCode::Gasoline).RefineCost = 0.5;
        // Kerosene sells 1 + 2 + 3 + 4 = 10 gallons at 2.0, making $20.00.
        game->Product(m, ProductCode::Kerosene).ToSell = TaggedNumber(static_cast<float>(m));
        game->Product(m, ProductCode::Kerosene).MarketPrice = 2.0;
    }
    // Net worth and cash are read from month 4, the last month played; month 5's 99 is ignored.
    game->NetWorth[4] = 1234567.891;
    game->Cash[4] = -2500;
    game->NetWorth[5] = game->Cash[5] = 99;
    // These are whole-game totals set once, not monthly figures.
    game->TotalBorrowed = TaggedNumber(3000000.0);
    game->TotalLoanInterest = TaggedNumber(12345.678);
    game->TotalGallonsRepossessed = TaggedNumber::FromInt32(77000);
    const EndGameStatistics stats = GatherEndGameStatistics(*game, 0);

    const std::pair<const char*, const char*> expected[] = {
        {"lblGenInfo(0)", "$1,234,567.89"},  {"lblGenInfo(1)", "-$2,500.00"},
        {"lblGenInfo(2)", "1,004 gals."},  // 101 + 201 + 301 + 401
        {"lblGenInfo(3)", "25 gals."},     // 2.5 + 5 + 7.5 + 10
        {"lblBankInfo(0)", "$3,000,000.00"}, {"lblBankInfo(1)", "$12,345.68"},
        {"lblBankInfo(2)", "77,000 gals."},  {"lblBankInfo(3)", "$10,002.50"},
        {"lblProductInfo(0)", "100 gals."},  // gasoline refined 10 + 20 + 30 + 40
        {"lblProductInfo(1)", "$50.00"},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(Label(stats, 1, ProductCode::Gasoline, name), text) << name;
    EXPECT_EQ(Label(stats, 1, ProductCode::Kerosene, "lblProductInfo(2)"), "10 gals.");
    EXPECT_EQ(Label(stats, 1, ProductCode::Kerosene, "lblProductInfo(3)"), "$20.00");
    // With all products chosen, the refined total is gasoline's alone and the sales are kerosene's
    // alone.
    EXPECT_EQ(Label(stats, 1, kAllProducts, "lblProductInfo(0)"), "100 gals.");
    EXPECT_EQ(Label(stats, 1, kAllProducts, "lblProductInfo(3)"), "$20.00");
    EXPECT_EQ(Label(stats, 1, ProductCode::Lubricants, "lblProductInfo(0)"), "0 gals.");
}

TEST(EndGameStatistics, TotalsBeyondThirtyTwoBitsAreHeldInFull) {
    auto game = BuildGame("month 120");
    for (int m = 1; m <= kLastMonth; ++m) {
        // Over the 120 months: imports come to 6,000,000,000, wells to 240,000,000,000 and fuel
        // oil sales to 4,800,000,000 gallons, worth 6,000,000,000 at 1.25. Each of these is beyond
        // 32 bits.
        game->CrudeMarket[m].CrudeImported = TaggedNumber::FromInt32(50000000);
        game->CrudeMarket[m].CrudeFromWells[4] = TaggedNumber::FromInt32(2000000000);
        game->Product(m, ProductCode::FuelOil).ToSell = TaggedNumber::FromInt32(40000000);
        game->Product(m, ProductCode::FuelOil).MarketPrice = 1.25;
    }
    const EndGameStatistics stats = GatherEndGameStatistics(*game, 0);
    EXPECT_EQ(Label(stats, 4, ProductCode::FuelOil, "lblGenInfo(2)"), "6,000,000,000 gals.");
    EXPECT_EQ(Label(stats, 4, ProductCode::FuelOil, "lblCountyInfo(1)"), "240,000,000,000 gals.");
    EXPECT_EQ(Label(stats, kAllCounties, ProductCode::FuelOil, "lblCountyInfo(1)"), "240,000,000,000 gals.");
    EXPECT_EQ(Label(stats, 4, ProductCode::FuelOil, "lblProductInfo(2)"), "4,800,000,000 gals.");
    EXPECT_EQ(Label(stats, 4, kAllProducts, "lblProductInfo(3)"), "$6,000,000,000.00");
}

TEST(EndGameStatistics, APlotsWellsValueBeyondThirtyTwoBitsIsExact) {
    auto game = BuildGame(R"(
        plot 5 1 wells=100000 cost=100000
        plot 5 2 wells=2147483647 cost=2147483647
        plot 6 1 wells=3 cost=10000
    )");
    const EndGameStatistics stats = GatherEndGameStatistics(*game, 0);
    // (2^31 - 1)^2 + 100,000^2 exceeds 2^53 and ends in an odd digit, so a double could not hold
    // it; the label is right only if the product is kept exact. All counties add county 6's
    // 30,000.
    EXPECT_EQ(Label(stats, 5, 1, "lblCountyInfo(5)"), "$4,611,686,024,132,420,609.00");
    EXPECT_EQ(Label(stats, kAllCounties, 1, "lblCountyInfo(5)"), "$4,611,686,024,132,450,609.00");
    // 2,147,483,647 + 100,000 wells is beyond a signed 32-bit count.
    EXPECT_EQ(Label(stats, 5, 1, "lblCountyInfo(4)"), "2,147,583,647 wells");
    EXPECT_EQ(Label(stats, 6, 1, "lblCountyInfo(5)"), "$30,000.00");
}

TEST(EndGameStatistics, TimePlayedCountsAcrossOneClockWrap) {
    struct Case {
        int32_t start;
        int32_t now;
        const char* text;
    };
    constexpr int32_t minute = 60000;
    constexpr int32_t hour = 60 * minute;
    // Minutes are truncated: 59 seconds show 0 minutes, and 59,999 extra milliseconds still show 2
    // minutes.
    const Case cases[] = {
        {0, 61 * minute, "1 hour, 1 minute"},
        {5000, 5000 + 59000, "0 hours, 0 minutes"},
        {0, 2 * hour + 2 * minute + 59999, "2 hours, 2 minutes"},
        {-1000, 61 * minute - 1000, "1 hour, 1 minute"},              // the unsigned count passed 2^32
        {INT32_MAX - 29999, INT32_MIN + 30000, "0 hours, 1 minute"},  // the signed count turned negative
        {123, 123, "0 hours, 0 minutes"},
        {1, 0, "1193 hours, 2 minutes"},  // a whole wrap less a millisecond: 4,294,967,295 ms
    };
    for (const Case& c : cases) {
        auto game = BuildGame();
        // The start tick is stored in the game, and the current tick is the second argument to
        // GatherEndGameStatistics.
        game->GameStartTick = c.start;
        const EndGameStatistics stats = GatherEndGameStatistics(*game, c.now);
        EXPECT_EQ(Label(stats, 1, 1, "lblGenInfo(4)"), c.text) << c.start << " to " << c.now;
    }
}

}  // namespace
}  // namespace gusherton
