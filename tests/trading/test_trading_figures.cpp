// The figures of the trading screens and their trend charts, without Qt.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "support/game_builder.h"
#include "trading/trading_figures.h"
#include "trading/trend_fill.h"

namespace gusherton::testing {
namespace {

// 36708: 1 July 2000.
constexpr const char* kJuly2000 = "start-date 36708\n";

// Start date 36708 with month 14 gives the caption "August 2001 (14)": month 1 is July 2000, so
// month 14 falls thirteen months later. Capacity reads 25,000,000 a refinery, 50,000,000 for the
// two here.
TEST(TradingFigures, RefineriesAndStorageUnits) {
    auto game = BuildGame(std::string(kJuly2000) +
                          "month 14\ncash 2500000.50\ncrude 1234567:int32\nfree-storage -5:int16\nrefineries 2\n"
                          "storage-units 7\nfacility refinery-cost=800000 refinery-price=1234567 storage-cost=300000 "
                          "storage-price=250000 refineries-bought=1 refineries-sold=2 storage-bought=3 storage-sold=4");
    // The two screens' twelve labels, indices 0 to 11, hold the same figures in different orders;
    // the expected lists below are read index by index.
    const ScreenFigures r = RefineriesFigures(*game);
    // Refineries screen order: month, cash, crude, refinery cost, price, refineries the cash buys
    // (2,500,000.50 / 800,000 = 3.1, shown 3), refineries owned, capacity, storage units, free
    // storage, refineries bought, refineries sold.
    const std::vector<std::string> refineries{"August 2001 (14)",
                                              "$2,500,000.50",
                                              "1,234,567",
                                              "$800,000.00",
                                              "$1,234,567.00",
                                              "3",
                                              "2",
                                              "50,000,000",
                                              "7",
                                              "-5",
                                              "1",
                                              "2"};
    const ScreenFigures s = StorageUnitsFigures(*game);
    // Storage screen order: month, cash, crude, unit cost, price, units the cash buys
    // (2,500,000.50 / 300,000 = 8.3, shown 8), units owned, refineries, capacity, free storage,
    // units bought, units sold.
    const std::vector<std::string> storage{"August 2001 (14)",
                                           "$2,500,000.50",
                                           "1,234,567",
                                           "$300,000.00",
                                           "$250,000.00",
                                           "8",
                                           "7",
                                           "2",
                                           "50,000,000",
                                           "-5",
                                           "3",
                                           "4"};
    // Only indices 0 to 11 carry figures; index 12 is checked below to be absent.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.Text("lblBuySelRef(" + std::to_string(i) + ")"), refineries[static_cast<size_t>(i)]);
        EXPECT_EQ(s.Text("lblBuySelStor(" + std::to_string(i) + ")"), storage[static_cast<size_t>(i)]);
    }
    // Negative free storage lights the refineries screen's row in light red; on the storage screen
    // the same label is checked for its FreeStorage mark instead.
    EXPECT_TRUE(r.Find("lblBuySelRef(9)")->LightRed);
    EXPECT_TRUE(s.Find("lblBuySelStor(9)")->FreeStorage);
    EXPECT_EQ(r.Find("lblBuySelRef(12)"), nullptr);  // the preview is the prompt's
    EXPECT_EQ(s.Find("lblBuySelStor(12)"), nullptr);

    // Negative cash shows a negative maximum; a cost of 0 (a damaged save) buys nothing.
    EXPECT_EQ(StorageUnitsFigures(*BuildGame("cash -1500000\nfacility storage-cost=1000000")).Text("lblBuySelStor(5)"),
              "-1");
    // The quotient is cut toward zero, not floored: -1,500,000 / 8,000,000 = -0.1875 shows 0,
    // while -1,500,000 / 1,000,000 = -1.5 shows -1.
    EXPECT_EQ(RefineriesFigures(*BuildGame("cash -1500000\nfacility refinery-cost=8000000")).Text("lblBuySelRef(5)"),
              "0");
    // A cost of zero must show 0 rather than be divided by.
    EXPECT_EQ(RefineriesFigures(*BuildGame("cash 100\nfacility refinery-cost=0")).Text("lblBuySelRef(5)"), "0");
    // Free storage of exactly 0 is not light red; only a value below zero is.
    EXPECT_FALSE(RefineriesFigures(*BuildGame("free-storage 0:int16")).Find("lblBuySelRef(9)")->LightRed);
}

// The facility screens' figures in the cases that tell them apart from the other screens.
TEST(TradingFigures, FacilityScreensCases) {
    // Each case builds its own game and names one label; the label's prefix then picks which
    // screen's figures are read.
    const struct {
        const char* Name;
        const char* Game;
        const char* Label;
        std::string Text;
    } cases[] = {
        {"cents do not buy a refinery", "cash 2500000.50\nfacility refinery-cost=800000", "lblBuySelRef(5)", "3"},
        {"negative cash, negative maximum", "cash -1500000\nfacility storage-cost=1000000", "lblBuySelStor(5)", "-1"},
        {"less than one unit's cost", "cash 999999\nfacility storage-cost=1000000", "lblBuySelStor(5)", "0"},
        {"whole dollars with cents", "facility refinery-cost=1234567", "lblBuySelRef(3)", "$1,234,567.00"},
        {"the storage unit's own pattern", "facility storage-price=123456789", "lblBuySelStor(4)", "$123,456,789.00"},
        // The month's refining orders are not taken off on these two screens.
        {"refining, refineries screen", "refineries 2\nrefine gasoline 6000000:int32", "lblBuySelRef(7)", "50,000,000"},
        {"refining, storage screen", "refineries 2\nrefine gasoline 6000000:int32", "lblBuySelStor(8)", "50,000,000"},
        {"refining, refining screen", "refineries 2\nrefine gasoline 6000000:int32", "refLabel21", "44,000,000"},
        {"capacity past 32 bits", "refineries 200", "lblBuySelStor(8)", "5,000,000,000"},
    };
    // Only the refining screen takes the month's orders off the capacity: 50,000,000 - 6,000,000 =
    // 44,000,000, where both facility screens still show 50,000,000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto game = BuildGame(c.Game);
        const std::string label = c.Label;
        // A label with neither facility prefix, here refLabel21, is read from the refining
        // screen's figures.
        const ScreenFigures figures = label.starts_with("lblBuySelRef")    ? RefineriesFigures(*game)
                                      : label.starts_with("lblBuySelStor") ? StorageUnitsFigures(*game)
                                                                           : RefiningFigures(*game);
        EXPECT_EQ(figures.Text(label), c.Text);
    }
}

// Unlike the facility screens' cut quotients, crude amounts here are rounded: cash 370.38 / import
// price 0.3 = 1,234.6 shows 1,235, and demand 300.5 shows 301. Prices show three decimals, so
// 0.0875 reads $0.088.
TEST(TradingFigures, ImportExport) {
    auto game = BuildGame(std::string(kJuly2000) +
                          "month 14\ncash 370.38\ncrude-prices import=0.3 export=0.125\ncrude 1234567:int32\n"
                          "avg-crude-cost 0.0875\nfree-storage -1:int16\nimport 1500.75\nexport 20000\ndemand 300.5");
    const ScreenFigures f = ImportExportFigures(*game);
    EXPECT_EQ(f.Text("iecLabel12"), "August 2001 (14)");
    EXPECT_EQ(f.Text("iecLabel13"), "$370.38");
    EXPECT_EQ(f.Text("iecLabel14"), "$0.300");
    EXPECT_EQ(f.Text("iecLabel16"), "1,235");  // 1,234.6 rounds
    EXPECT_EQ(f.Text("iecLabel17"), "$0.125");
    EXPECT_EQ(f.Text("iecLabel20"), "1,234,567");
    EXPECT_EQ(f.Text("iecLabel21"), "$0.088");
    EXPECT_EQ(f.Text("iecLabel22"), "-1");
    EXPECT_TRUE(f.Find("iecLabel22")->LightRed);
    // Imports of 1,500.75 round up to 1,501.
    EXPECT_EQ(f.Text("iecLabel23"), "1,501");
    EXPECT_EQ(f.Text("iecLabel24"), "20,000");
    EXPECT_EQ(f.Text("iecLabel26"), "301");
    EXPECT_EQ(f.Find("iecLabel25"), nullptr);  // the preview is the prompt's

    // An import price of 0 shows 0; negative cash, or a negative price, shows the negative quotient.
    EXPECT_EQ(ImportExportFigures(*BuildGame("crude-prices import=0")).Text("iecLabel16"), "0");
    // The sign survives the division whichever side is negative: -30 / 0.3 and 30 / -0.3 both give
    // -100.
    EXPECT_EQ(ImportExportFigures(*BuildGame("cash -30\ncrude-prices import=0.3")).Text("iecLabel16"), "-100");
    EXPECT_EQ(ImportExportFigures(*BuildGame("cash 30\ncrude-prices import=-0.3")).Text("iecLabel16"), "-100");
    // Zero free storage still sets the FreeStorage mark but leaves the label out of light red.
    const ScreenFigures zero = ImportExportFigures(*BuildGame("free-storage 0:int16"));
    EXPECT_EQ(zero.Text("iecLabel22"), "0");
    EXPECT_TRUE(zero.Find("iecLabel22")->FreeStorage);
    EXPECT_FALSE(zero.Find("iecLabel22")->LightRed);
}

// With no month line the game stays at month 1, July 2000. Capacity left is 50,000,000 less the
// gasoline and kerosene orders of 6,000,000 and 4,000,000, so 40,000,000, and those orders
// together show 10,000,000.
TEST(TradingFigures, Refining) {
    auto game = BuildGame(std::string(kJuly2000) +
                          "cash 10000000\nrefineries 2\nrefine gasoline 6000000:int32\nrefine kerosene 4000000:int32\n"
                          "price lubricants refine=0.5 market=1.25\nstock oil-products 777.5:float64\n"
                          "crude 30000000:int32");
    const ScreenFigures f = RefiningFigures(*game);
    EXPECT_EQ(f.Text("refLabel12"), "July 2000 (1)");
    EXPECT_EQ(f.Text("refLabel13"), "$10,000,000.00");
    EXPECT_EQ(f.Text("refLabel14"), "$0.500");
    EXPECT_EQ(f.Text("refLabel19"), "30,000,000");
    EXPECT_EQ(f.Text("refLabel20"), "2");
    EXPECT_EQ(f.Text("refLabel21"), "40,000,000");
    EXPECT_EQ(f.Text("refLabel23"), "10,000,000");
    // The float64 stock of 777.5 rounds to 778.
    EXPECT_EQ(f.Text("refLabel27"), "778");
    EXPECT_EQ(f.Text("refLabel30"), "$1.250");
    EXPECT_EQ(f.Find("refLabel29"), nullptr);
    // Refineries sold after the month's orders: the capacity left is negative.
    EXPECT_EQ(RefiningFigures(*BuildGame("refineries 0\nrefine gasoline 5:int16")).Text("refLabel21"), "-5");
}

// Month 12 is June 2001. The month's sales mix an int16 1,000 and a decimal 7.5; their sum of
// 1,007.5 shows 1,008. The kerosene price 0.9876 shows $0.988.
TEST(TradingFigures, Selling) {
    auto game = BuildGame(std::string(kJuly2000) +
                          "month 12\nstorage-units 3\nfree-storage -3000:decimal\nsell gasoline 1000:int16\n"
                          "sell kerosene 7.5:decimal\nstock fuel-oil 500:int16\nbreakeven gasoline 1.05\n"
                          "price kerosene refine=0.3 market=0.9876");
    const ScreenFigures f = SellingFigures(*game);
    EXPECT_EQ(f.Text("selLabel11"), "June 2001 (12)");
    EXPECT_EQ(f.Text("selLabel17"), "$0.988");
    EXPECT_EQ(f.Text("selLabel19"), "3");
    EXPECT_EQ(f.Text("selLabel20"), "-3,000");
    EXPECT_TRUE(f.Find("selLabel20")->LightRed);
    EXPECT_EQ(f.Text("selLabel21"), "1,008");
    EXPECT_EQ(f.Text("selLabel24"), "500");
    EXPECT_EQ(f.Text("selLabel29"), "$1.050");
    EXPECT_EQ(f.Find("selLabel27"), nullptr);
}

// Each chart shows at most twelve rows ending at the current month: month 1 gives July alone,
// month 12 July to June, and month 13 drops July 2000 for July 2001.
TEST(TrendFill, RowsOfTheLastTwelveMonths) {
    const struct {
        int Month;
        std::vector<std::string> Labels;
    } cases[] = {
        {1, {"Jul"}},
        {12, {"Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb", "Mar", "Apr", "May", "Jun"}},
        {13, {"Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Month);
        auto game = BuildGame(std::string(kJuly2000) + "month " + std::to_string(c.Month));
        // CrudeMarket is indexed by month number, so this sets the current month's import price,
        // which must land in the last row's first column.
        game->CrudeMarket[c.Month].ImportPrice = 0.9;
        const TrendPlan plan = CrudePriceTrend(*game);
        EXPECT_EQ(plan.RowLabels, c.Labels);
        ASSERT_EQ(plan.Values.size(), c.Labels.size());
        EXPECT_EQ(plan.Values.back()[0], 0.9);
        // A crude-price row has two columns, the first the import price; a market-price row has
        // five.
        EXPECT_EQ(plan.Values.back().size(), 2u);
        EXPECT_EQ(MarketPriceTrend(*game).Values.back().size(), 5u);
    }
    // Month 13: row 1 is month 2.
    auto game = BuildGame(std::string(kJuly2000) + "month 13");
    // Product(2, 3) is month 2's third product and lands in row 0's third column, so a row's
    // columns follow the product numbers.
    game->Product(2, 3).RefineCost = 0.61;
    EXPECT_EQ(RefiningCostTrend(*game).Values[0][2], 0.61);
}

// PerGallon keeps the largest value's whole tenths and adds one tenth: 1.25 gives 1.2 + 0.1 = 1.3,
// and an exact 1.3 gives 1.4. Facility keeps whole thousands and adds 100,000: 1,234,567 gives
// 1,234,000 + 100,000 = 1,334,000, 999 gives 100,000 and 1,000 gives 101,000.
TEST(TrendFill, AxisMaxima) {
    const struct {
        double Largest;
        TrendAxisRule Rule;
        double Maximum;
    } cases[] = {
        {1.25, TrendAxisRule::PerGallon, 1.3},       {1.3, TrendAxisRule::PerGallon, 1.4},
        {0.047, TrendAxisRule::PerGallon, 0.1},      {0, TrendAxisRule::PerGallon, 0.1},
        {1234567, TrendAxisRule::Facility, 1334000}, {999, TrendAxisRule::Facility, 100000},
        {1000, TrendAxisRule::Facility, 101000},     {0, TrendAxisRule::Facility, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Largest);
        EXPECT_DOUBLE_EQ(TrendAxisMaximum(c.Largest, c.Rule), c.Maximum);
    }
    // Every value 0 or below: the running maximum stays 0.
    auto game = BuildGame("month 3");
    // Months 0 to 3 are all set, so no month keeps a value that could lift the maximum.
    for (int m = 0; m <= 3; ++m) {
        game->CrudeMarket[m].ImportPrice = -1;
        game->CrudeMarket[m].ExportPrice = 0;
    }
    // With every price 0 or negative the largest stays 0, which the per-gallon rule lifts to 0.1.
    EXPECT_DOUBLE_EQ(CrudePriceTrend(*game).AxisMaximum, 0.1);
    game->CrudeMarket[2].ExportPrice = 1.25;
    // One export price of 1.25 in month 2 raises the axis, so the maximum is taken across both
    // series and all rows.
    EXPECT_DOUBLE_EQ(CrudePriceTrend(*game).AxisMaximum, 1.3);
}

// The refineries' and storage units' charts: cost in column 1, price in column 2, on the facility axis.
TEST(TrendFill, FacilityCharts) {
    const struct {
        const char* Name;
        int32_t Cost, Price;
        double Maximum;
    } cases[] = {
        {"a cost of 1,234,567", 1234567, 1000000, 1334000},
        {"a price of 1,234,567", 1000000, 1234567, 1334000},
        {"999", 999, 0, 100000},
        {"1,000", 1000, 0, 101000},
        {"all 0", 0, 0, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Month 14 shows months 3 to 14, so month 9, March 2001, sits at index 6.
        auto game = BuildGame(std::string(kJuly2000) + "month 14");
        // Every facility record is emptied first so that month 9 alone decides the axis maximum.
        for (int m = 0; m <= 14; ++m) game->FacilityMarket[m] = FacilityMarketRecord{};
        FacilityMarketRecord& market = game->FacilityMarket[9];
        // Refinery and storage figures are set alike, so both charts must pass every check the
        // same way.
        market.RefineryCost = market.StorageUnitCost = c.Cost;
        market.RefineryPrice = market.StorageUnitPrice = c.Price;
        for (const TrendPlan& plan : {RefineryPriceTrend(*game), StorageUnitPriceTrend(*game)}) {
            // The larger of cost and price sets the axis: 1,234,567 gives 1,334,000 whichever
            // column holds it.
            EXPECT_DOUBLE_EQ(plan.AxisMaximum, c.Maximum);
            ASSERT_EQ(plan.RowLabels.size(), 12u);
            EXPECT_EQ(plan.RowLabels[6], "Mar");  // month 9 on row 7
            EXPECT_EQ(plan.Values[6], (std::vector<double>{double(c.Cost), double(c.Price)}));
        }
    }
    // Each chart reads its own facility.
    auto game = BuildGame("facility refinery-cost=5 refinery-price=6 storage-cost=7 storage-price=8");
    // The builder's facility line sets the current month, so its values show in the last row.
    EXPECT_EQ(RefineryPriceTrend(*game).Values.back(), (std::vector<double>{5, 6}));
    EXPECT_EQ(StorageUnitPriceTrend(*game).Values.back(), (std::vector<double>{7, 8}));
}

}  // namespace
}  // namespace gusherton::testing
