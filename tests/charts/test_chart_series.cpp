// The graph's series: captions and legend texts of the 125 items and the value of each for a month,
// against months worked out by hand from small text fixtures.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "charts/chart_series.h"
#include "state/game_state.h"
#include "support/game_builder.h"

namespace gusherton {
namespace {

using testing::BuildGame;

constexpr int16_t kGeneral = ChartGroupCode::General;
constexpr int16_t kCrude = ChartGroupCode::Crude;
constexpr int16_t kProducts = ChartGroupCode::Products;
constexpr int16_t kRefining = ChartGroupCode::Refining;
constexpr int16_t kStorage = ChartGroupCode::Storage;
constexpr int16_t kLand = ChartGroupCode::LandPlots;
constexpr int16_t kBank = ChartGroupCode::Bank;

// The third field is the product for Products items, the county for Land Plots items, and 0 for
// the other groups.
ChartItem Item(int16_t group, int16_t item, int16_t productOrCounty = 0) { return {group, item, productOrCounty}; }

// The turn's end-of-month snapshot: `from`'s plot fields become month `month`'s snapshot in `game`.
void Snapshot(GameState& game, const GameState& from, int month) {
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& county = from.Counties[c];
        // Each county's snapshot for the given month is overwritten plot slot by plot slot. The
        // live pumping rate is not copied, so month-before depletion uses the live rate.
        CountyHistoryRecord& snapshot = game.CountyHistory[c][month];
        for (int p = 0; p < kPlotSlots; ++p) {
            snapshot.DrillOrder[p] = county.DrillOrder[p];
            snapshot.SaleState[p] = county.SaleState[p];
            snapshot.SurveyState[p] = county.SurveyState[p];
            snapshot.OwnState[p] = county.OwnState[p];
            snapshot.LandValue[p] = county.LandValue[p];
            snapshot.Wells[p] = county.Wells[p];
            snapshot.ReservesRemaining[p] = county.ReservesRemaining[p];
        }
        snapshot.MaxReserves = county.MaxReserves;
    }
}

// What a snapshot of the month being played may hold: never written yet, or another game's after a load.
void FillWithJunk(CountyHistoryRecord& snapshot) {
    for (int p = 0; p < kPlotSlots; ++p) {
        // Every slot looks sold, surveyed and owned, with huge values, so any read of this
        // snapshot would show clearly in the totals.
        snapshot.SaleState[p] = SaleStateCode::Sold;
        snapshot.SurveyState[p] = SurveyStateCode::Surveyed;
        snapshot.OwnState[p] = OwnStateCode::Owned;
        snapshot.LandValue[p] = 2000000000;
        snapshot.Wells[p] = 1000000000;
        snapshot.ReservesRemaining[p] = 1e12;
    }
}

// Month 4 being played, month 3 the month before it. Counties 3 to 6 keep the builder's two plots each
// (not owned, not surveyed, reserves 100,000, land value 200,000, no wells, pumping rate 1,000).
constexpr const char* kPresent = R"(
    month 4
    cash 2500000
    net-worth 3100000
    crude 1200000:int32
    free-storage -500000:int32
    storage-units 2
    refineries 3
    crude-prices import=0.3 export=0.09
    import 40000
    export 25000:int32
    demand 60000000
    avg-crude-cost 0.14
    stock gasoline 250:float32
    refine lubricants 100
    refine gasoline 70000
    refine fuel-oil 0.5:float32
    refine oil-products empty
    refine kerosene 7.25:decimal
    sell kerosene 300
    price gasoline refine=0.9 market=1.25
    breakeven gasoline 1.05
    facility refinery-cost=860000 refinery-price=510000 storage-cost=580000 storage-price=290000
    rate 0.0725
    rating 4
    total-debt 1200000
    county 2 Mills County
    plot 1 1 own=owned wells=3 rate=2000 reserves=50000 land=150000 survey=done
    plot 1 2 own=ordered reserves=80000 land=90000            # bought this month
    plot 2 1 own=owned wells=2 rate=1500 reserves=30000 land=-40000 sale=selling survey=done
    plot 2 2 own=none sale=sold wells=5 reserves=10000 land=20000
)";

// The same counties at the end of month 3. Plot 1-3 lies beyond county 1's live plot count.
constexpr const char* kMonthBefore = R"(
    plot 1 1 own=owned wells=1 rate=9999 reserves=60000 land=160000 survey=done
    plot 1 2 own=none reserves=80000 land=90000
    plot 1 3 own=owned wells=9 reserves=777 land=5 survey=done
    plot 2 1 own=owned wells=2 reserves=35000 land=170000 survey=done
    plot 2 2 own=owned wells=5 reserves=12000 land=25000
)";

class SeriesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Month 3 comes from a separate game built from kMonthBefore; only its plot fields are
        // copied into the month-3 snapshot.
        game = BuildGame(kPresent);
        Snapshot(*game, *BuildGame(kMonthBefore), 3);
        // The month being played, month 4, gets junk snapshots in all counties, so the tests prove
        // that its values come from the live counties.
        for (int c = 1; c <= kCountyCount; ++c) FillWithJunk(game->CountyHistory[c][4]);
        game->Taxes[4] = 12345.5;
        game->LoanCountHistory[4] = 2;
        // Counties 1 and 2 use different number kinds (Int32 and Int16), so the value is read
        // whatever kind is stored.
        game->CrudeMarket[4].CrudeFromWells[1] = TaggedNumber::FromInt32(6000);
        game->CrudeMarket[4].CrudeFromWells[2] = TaggedNumber::FromInt16(3000);
        // The market's all-county figure, not a sum worked out here.
        game->CrudeMarket[4].CrudeFromWells[kAllCounties] = TaggedNumber::FromInt32(9500);
        game->Cash[3] = 1750000;
        game->InterestRate[3] = 0.08f;
        game->Product(3, ProductCode::Kerosene).ToSell = TaggedNumber::FromInt16(120);
    }

    // The month defaults to 4, the month being played.
    double Value(const ChartItem& item, int month = 4) const { return ChartItemValue(*game, item, month); }

    std::unique_ptr<GameState> game;
};

struct ValueCase {
    ChartItem Item;
    int Month;
    double Expected;
    // Printed on a failure to name the case.
    const char* What;
};

TEST_F(SeriesFixture, EveryGroupPlotsItsHandComputedMonth) {
    const ValueCase cases[] = {
        {Item(kGeneral, 0), 4, 3100000, "Net Worth"},
        {Item(kGeneral, 1), 4, 2500000, "Cash"},
        {Item(kGeneral, 1), 3, 1750000, "Cash of the month before"},
        {Item(kGeneral, 2), 4, 1200000, "Crude in Stock"},
        {Item(kGeneral, 3), 4, -500000, "Storage Available, over capacity"},
        {Item(kGeneral, 4), 4, 12345.5, "Taxes"},

        {Item(kCrude, 0), 4, 1200000, "Crude In Stock"},
        {Item(kCrude, 1), 4, 0.3, "Import Price"},
        {Item(kCrude, 2), 4, 0.09, "Export Price"},
        {Item(kCrude, 3), 4, 40000, "Crude Imported"},
        {Item(kCrude, 4), 4, 25000, "Crude Exported"},
        {Item(kCrude, 5), 4, 9500, "Crude from Wells: the all-county figure"},
        {Item(kCrude, 6), 4, 50000 + 80000 + 30000, "Reserves Remaining: owned, ordered and selling plots"},
        {Item(kCrude, 6), 3, 60000 + 35000 + 12000, "Reserves Remaining of the month before"},
        {Item(kCrude, 7), 4, 0.14, "Average Crude Cost"},
        {Item(kCrude, 8), 4, 60000000, "Demand for Crude"},

        {Item(kProducts, 0, ProductCode::Gasoline), 4, 0.9, "Gasoline Cost"},
        {Item(kProducts, 1, ProductCode::Gasoline), 4, 1.25, "Gasoline Price"},
        {Item(kProducts, 1, ProductCode::Lubricants), 4, 2.40, "Lubricants Price"},
        {Item(kProducts, 2, ProductCode::Gasoline), 4, 250, "Gasoline Amt. In Stock"},
        {Item(kProducts, 3, ProductCode::Gasoline), 4, 70000, "Gasoline Amt. Refined"},
        {Item(kProducts, 3, ProductCode::OilProducts), 4, 0, "Oil Products Amt. Refined, empty"},
        {Item(kProducts, 4, ProductCode::Gasoline), 4, 0, "Gasoline Amt. Sold, never assigned"},
        {Item(kProducts, 4, ProductCode::Kerosene), 4, 300, "Kerosene Amt. Sold"},
        {Item(kProducts, 4, ProductCode::Kerosene), 3, 120, "Kerosene Amt. Sold the month before"},
        {Item(kProducts, 5, ProductCode::Gasoline), 4, 1.05, "Gasoline Breakeven"},

        {Item(kRefining, 0), 4, 100, "Lubricants Refined"},
        {Item(kRefining, 1), 4, 70000, "Gasoline Refined"},
        {Item(kRefining, 2), 4, 0.5, "Fuel Oil Refined"},
        {Item(kRefining, 3), 4, 0, "Oil Products Refined"},
        {Item(kRefining, 4), 4, 7.25, "Kerosene Refined"},
        {Item(kRefining, 5), 4, 70107.75, "Total Refined"},
        {Item(kRefining, 6), 4, 75000000, "Max Refinable"},
        {Item(kRefining, 7), 4, 860000, "Refinery Cost"},
        {Item(kRefining, 8), 4, 510000, "Refinery Price"},

        {Item(kStorage, 0), 4, -500000, "Storage Available"},
        {Item(kStorage, 1), 4, 30500000, "Storage Used, beyond the capacity of two units"},
        {Item(kStorage, 2), 4, 500000, "Storage Rented"},
        {Item(kStorage, 3), 4, 580000, "Storage Cost"},
        {Item(kStorage, 4), 4, 290000, "Storage Price"},

        {Item(kBank, 0), 4, 4, "Credit Rating"},
        {Item(kBank, 1), 4, 2, "Total Number of Loans"},
        {Item(kBank, 2), 4, 1200000, "Total Loan Balance"},
        {Item(kBank, 3), 4, 7.25, "Interest Rate"},
        {Item(kBank, 3), 3, 8, "Interest Rate of the month before"},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, enough for the float prices and the
    // 7.25 decimal. Examples: Total Refined is 100 + 70000 + 0.5 + 0 + 7.25 = 70107.75; Max
    // Refinable is 3 refineries at 25,000,000 each; Storage Used is 2 × 15,000,000 − (−500,000) =
    // 30,500,000.
    for (const ValueCase& c : cases) EXPECT_DOUBLE_EQ(Value(c.Item, c.Month), c.Expected) << c.What;
}

// Land Plots values of one county choice, items 0 to 8.
struct CountyCase {
    // kAllCounties, or 1 to 6.
    int16_t County;
    int Month;
    // One value for each of the nine Land Plots items, in caption order.
    double Expected[9];
};

TEST_F(SeriesFixture, LandPlotsWalkTheLiveCountyNowAndTheSnapshotBefore) {
    // Items: crude from wells, reserves, owned, surveyed, available, sold, depletion, land value, wells.
    const CountyCase cases[] = {
        // Plot 1-2 is purchase-ordered: not owned, not available; the sold plot 2-2 keeps its 5 wells.
        {1, 4, {6000, 130000, 1, 1, 0, 0, 3 * 2000, 240000, 3}},
        {2, 4, {3000, 40000, 1, 1, 0, 1, 2 * 1500, -40000 + 20000, 2}},
        {3, 4, {0, 200000, 0, 0, 2, 0, 0, 400000, 0}},
        {kAllCounties, 4, {9500, 970000, 2, 2, 8, 1, 9000, 1820000, 5}},
        // Before: the snapshot's states and wells times the live pumping rate; plot 1-3 lies beyond the
        // live plot count.
        {1, 3, {0, 140000, 1, 1, 1, 0, 1 * 2000, 250000, 1}},
        {2, 3, {0, 47000, 2, 1, 0, 0, 2 * 1500 + 5 * 1000, 195000, 7}},
        {kAllCounties, 3, {0, 987000, 3, 2, 9, 0, 10000, 2045000, 8}},
    };
    // Each county and month is checked over all nine items, and a failure names the item's
    // caption.
    for (const CountyCase& c : cases) {
        for (int16_t i = 0; i < 9; ++i) {
            EXPECT_DOUBLE_EQ(Value(Item(kLand, i, c.County), c.Month), c.Expected[i])
                << "county " << c.County << ", month " << c.Month << ", " << ChartItemCaption(kLand, i);
        }
    }
}

TEST_F(SeriesFixture, AllCountiesIsTheSumOfTheSixExceptCrudeFromWells) {
    // Items 1 to 8 of All Counties must equal the sum of counties 1 to 6, in the snapshot month
    // and the live month alike.
    for (int month : {3, 4}) {
        for (int16_t i = 1; i < 9; ++i) {
            double sum = 0;
            for (int16_t c = 1; c <= kCountyCount; ++c) sum += Value(Item(kLand, i, c), month);
            EXPECT_DOUBLE_EQ(Value(Item(kLand, i, kAllCounties), month), sum)
                << "month " << month << ", " << ChartItemCaption(kLand, i);
        }
    }
    // Item 0 is the exception: 9500 comes from the market, not 6000 + 3000 = 9000.
    EXPECT_EQ(Value(Item(kLand, 0, kAllCounties)), 9500) << "the crude market's own all-county figure";
}

TEST_F(SeriesFixture, TheSnapshotOfTheMonthBeingPlayedNeverShows) {
    // The fixture's month-4 snapshot is junk; compare with a clean copy of the live counties.
    auto clean = std::make_unique<GameState>(*game);
    // The copy's month-4 snapshot is rewritten from its own live counties. If the junk snapshot
    // were ever read, the two games would differ.
    Snapshot(*clean, *clean, 4);
    for (int16_t c = 1; c <= kAllCounties; ++c) {
        for (int16_t i = 0; i < 9; ++i) {
            EXPECT_EQ(Value(Item(kLand, i, c)), ChartItemValue(*clean, Item(kLand, i, c), 4))
                << "county " << c << ", " << ChartItemCaption(kLand, i);
        }
    }
    EXPECT_EQ(OwnedReservesInMonth(*game, 4), OwnedReservesInMonth(*clean, 4));
    // Live reserves of owned, ordered and selling plots: 50000 + 80000 + 30000 = 160000. Sold plot
    // 2-2 is left out.
    EXPECT_EQ(OwnedReservesInMonth(*game, 4), 160000);
}

TEST_F(SeriesFixture, APurchaseOrderedPlotHasReservesButIsNotOwnedYet) {
    const double owned = Value(Item(kLand, 2, 1));
    const double reserves = Value(Item(kCrude, 6));
    // Plot 1-2 starts out ordered. Marking it, then clearing it, shows which ownership states
    // count toward reserves and which toward Owned Plots.
    game->Counties[1].OwnState[2] = OwnStateCode::PurchaseMarked;
    EXPECT_EQ(Value(Item(kCrude, 6)), reserves) << "marked counts as owned for the reserves too";
    game->Counties[1].OwnState[2] = OwnStateCode::NotOwned;
    // Once not owned, the plot's 80000 leaves Reserves Remaining.
    EXPECT_EQ(Value(Item(kCrude, 6)), reserves - 80000);
    EXPECT_EQ(Value(Item(kLand, 2, 1)), owned) << "Owned Plots counts Owned plots only";
    EXPECT_EQ(Value(Item(kLand, 4, 1)), 1) << "and is available again";
}

TEST_F(SeriesFixture, ASoldPlotsWellsDoNotCount) {
    // Plot 2-2 is sold with 5 wells; plot 2-1 is on sale with 2 and still counts.
    EXPECT_EQ(Value(Item(kLand, 8, 2)), 2);
    // With plot 2-2 no longer sold, its 5 wells join plot 2-1's 2, giving 7.
    game->Counties[2].SaleState[2] = SaleStateCode::NotForSale;
    EXPECT_EQ(Value(Item(kLand, 8, 2)), 7);
}

TEST_F(SeriesFixture, APlotOnSaleLowersTheLandValue) {
    // County 2's land value: −40000 for the plot on sale plus 20000 for plot 2-2 gives −20000.
    EXPECT_EQ(Value(Item(kLand, 7, 2)), -20000);
    EXPECT_EQ(Value(Item(kLand, 7, kAllCounties)), 1820000);
}

TEST_F(SeriesFixture, OwnedReservesWidenFromTheInt16Zero) {
    // The result's kind grows with its source and size. Live reserves give Int32, and the snapshot
    // gives Float64.
    EXPECT_EQ(OwnedReservesInMonth(*game, 4).Kind(), TaggedKind::Int32) << "live longs";
    EXPECT_EQ(OwnedReservesInMonth(*game, 3).Kind(), TaggedKind::Float64) << "the snapshot's doubles";
    EXPECT_EQ(OwnedReservesInMonth(*game, 3), 107000);
    auto nothingOwned = BuildGame("month 4");
    // Nothing owned leaves the starting Int16 zero unwidened.
    EXPECT_EQ(OwnedReservesInMonth(*nothingOwned, 4).Kind(), TaggedKind::Int16);
    EXPECT_EQ(OwnedReservesInMonth(*nothingOwned, 4), 0);
    auto huge = BuildGame(R"(
        month 4
        plot 1 1 own=owned reserves=2000000000
        plot 2 1 own=owned reserves=2000000000
    )");
    // 2 × 2,000,000,000 = 4,000,000,000 is beyond the Int32 maximum of 2,147,483,647, so the kind
    // becomes Float64.
    EXPECT_EQ(OwnedReservesInMonth(*huge, 4).Kind(), TaggedKind::Float64) << "past 32 bits";
    EXPECT_EQ(OwnedReservesInMonth(*huge, 4), 4000000000.0);
}

TEST(ChartSeries, StorageUsedAndRented) {
    struct Case {
        const char* Lines;
        double Used;
        double Rented;
    };
    // Each unit holds 15,000,000, and used storage is units × 15,000,000 − free. For example, 2
    // units with 1,000,000 free give 29,000,000. Rented is the negated free storage when free
    // storage is below zero, and 0 otherwise.
    const Case cases[] = {
        {"storage-units 2\nfree-storage 1000000", 29000000, 0},
        {"storage-units 2\nfree-storage 0", 30000000, 0},
        {"storage-units 2\nfree-storage -500000:int32", 30500000, 500000},
        {"storage-units 0\nfree-storage -70000:int32", 70000, 70000},
        // 200 units hold 3,000,000,000 gallons: past the 32-bit range.
        {"storage-units 200\nfree-storage 1000000", 2999000000.0, 0},
        {"storage-units 200\nfree-storage 1000000.5:decimal", 2998999999.5, 0},
        {"storage-units 143\nfree-storage empty", 2145000000.0, 0},
    };
    for (const Case& c : cases) {
        auto game = BuildGame(c.Lines);
        EXPECT_EQ(ChartItemValue(*game, Item(kStorage, 1), 1), c.Used) << c.Lines;
        EXPECT_EQ(ChartItemValue(*game, Item(kStorage, 2), 1), c.Rented) << c.Lines;
    }
}

TEST(ChartSeries, DepletionRatePast32Bits) {
    auto game = BuildGame(R"(
        month 2
        plot 1 1 own=owned wells=100000 rate=50000
        plot 3 2 own=owned wells=70000 rate=40000
        plot 3 1 own=ordered wells=1000 rate=1000
    )");
    // Month 1's snapshot copies month 2's plots before the rate changes, and month 1 still follows
    // the new live rate.
    Snapshot(*game, *game, 1);
    game->Counties[1].PumpingRate[1] = 60000;  // the month before reads the live rate
    // 100000 wells × 60000 = 6,000,000,000, well past 32 bits.
    EXPECT_EQ(ChartItemValue(*game, Item(kLand, 6, 1), 2), 6000000000.0);
    // 70000 × 40000 = 2,800,000,000. Ordered plot 3-1's 1000 wells add nothing.
    EXPECT_EQ(ChartItemValue(*game, Item(kLand, 6, 3), 2), 2800000000.0);
    EXPECT_EQ(ChartItemValue(*game, Item(kLand, 6, kAllCounties), 2), 8800000000.0);
    // The month before gives the same 8.8e9, because its depletion uses the live pumping rates.
    EXPECT_EQ(ChartItemValue(*game, Item(kLand, 6, kAllCounties), 1), 8800000000.0);
    game->Counties[1].PumpingRate[1] = 50000;
    // With the live rate set back to 50000, month 1 follows: 100000 × 50000.
    EXPECT_EQ(ChartItemValue(*game, Item(kLand, 6, 1), 1), 5000000000.0);
}

TEST(ChartSeries, InterestRateIsThePercentInSinglePrecision) {
    const std::pair<float, double> cases[] = {
        {0.0725f, 7.25},
        {0.12f, 12},
        {0.0f, 0},
        // The float nearest 0.0375 lies just above it, and so does its product in single precision.
        {0.0375f, static_cast<double>(3.7500002f)},
    };
    for (const auto& [rate, percent] : cases) {
        auto game = BuildGame();
        game->InterestRate[1] = rate;
        // The rate is multiplied to a percent in single precision before widening to double. For
        // example, 0.0725f gives exactly 7.25.
        EXPECT_EQ(ChartItemValue(*game, Item(kBank, 3), 1), percent) << rate;
    }
}

TEST(ChartSeries, TotalRefinedIsTheSumOfTheFiveRefinedItems) {
    const char* const mixes[] = {
        "refine lubricants 100\nrefine gasoline 70000\nrefine fuel-oil 0.5:float32\nrefine kerosene 7.25:decimal",
        "refine gasoline 2000000000\nrefine kerosene 2000000000",
        "",
    };
    for (const char* lines : mixes) {
        auto game = BuildGame(lines);
        double sum = 0;
        for (int16_t i = 0; i < 5; ++i) sum += ChartItemValue(*game, Item(kRefining, i), 1);
        // The sum of items 0 to 4 must equal item 5 in every mix.
        EXPECT_DOUBLE_EQ(ChartItemValue(*game, Item(kRefining, 5), 1), sum) << lines;
    }
}

TEST(ChartSeries, CaptionsOfEveryGroup) {
    const std::vector<std::vector<const char*>> captions = {
        {"Net Worth", "Cash", "Crude in Stock", "Storage Available", "Taxes"},
        {"Crude In Stock", "Import Price", "Export Price", "Crude Imported", "Crude Exported", "Crude from Wells",
         "Reserves Remaining", "Average Crude Cost", "Demand for Crude"},
        {"Cost", "Price", "Amt. In Stock", "Amt. Refined", "Amt. Sold", "Breakeven"},
        {"Lubricants Refined", "Gasoline Refined", "Fuel Oil Refined", "Oil Products Refined", "Kerosene Refined",
         "Total Refined", "Max Refinable", "Refinery Cost", "Refinery Price"},
        {"Storage Available", "Storage Used", "Storage Rented", "Storage Cost", "Storage Price"},
        {"Crude from Wells", "Reserves Remaining", "Owned Plots", "Surveyed Plots", "Available Plots", "Sold Plots",
         "Total Depletion Rate", "Land Value", "Wells"},
        {"Credit Rating", "Total Number of Loans", "Total Loan Balance", "Interest Rate"},
    };
    const char* const groups[] = {"General", "Crude", "Products", "Refining", "Storage", "Land Plots", "Bank"};
    // Groups are numbered 0 to 6 in the order of the groups list below.
    for (int g = 0; g < kChartGroupCount; ++g) {
        EXPECT_EQ(ChartGroupCaption(g), groups[g]);
        ASSERT_EQ(ChartGroupItemCount(g), static_cast<int>(captions[g].size())) << groups[g];
        for (int i = 0; i < ChartGroupItemCount(g); ++i) EXPECT_EQ(ChartItemCaption(g, i), captions[g][i]);
        // One past the last item of each group has an empty caption.
        EXPECT_EQ(ChartItemCaption(g, ChartGroupItemCount(g)), "");
    }
    // Group 7 lies past the last group, and −1 is below the first, so both captions are empty.
    EXPECT_EQ(ChartGroupCaption(7), "");
    EXPECT_EQ(ChartItemCaption(-1, 0), "");
}

TEST(ChartSeries, LegendTexts) {
    auto game = BuildGame("county 2 Mills County");
    // Products items are prefixed with the product's name, and Land Plots items with the county's
    // first word; All Counties gives "All".
    const std::pair<ChartItem, const char*> cases[] = {
        {Item(kGeneral, 1), "Cash"},
        {Item(kCrude, 0), "Crude In Stock"},
        {Item(kProducts, 4, ProductCode::Gasoline), "Gasoline Amt. Sold"},
        {Item(kProducts, 1, ProductCode::Lubricants), "Lubricants Price"},
        {Item(kProducts, 5, ProductCode::OilProducts), "Oil Products Breakeven"},
        {Item(kRefining, 5), "Total Refined"},
        {Item(kStorage, 2), "Storage Rented"},
        {Item(kLand, 2, 2), "Mills Owned Plots"},
        {Item(kLand, 0, 1), "Ashford Crude from Wells"},  // a one-word name is its own first word
        {Item(kLand, 6, kAllCounties), "All Total Depletion Rate"},
        {Item(kBank, 3), "Interest Rate"},
        // Not items: nothing.
        {Item(kProducts, 0, 0), ""},
        {Item(kProducts, 0, 6), ""},
        {Item(kLand, 0, 8), ""},
        {Item(kGeneral, 5), ""},
        {Item(7, 0), ""},
    };
    for (const auto& [item, text] : cases) {
        EXPECT_EQ(ChartLegendText(*game, item), text) << item.Group << "/" << item.Item << "/" << item.ProductOrCounty;
    }
    EXPECT_EQ(CountyChoiceText(*game, 2), "Mills");
    EXPECT_EQ(CountyChoiceText(*game, kAllCounties), "All Counties");
}

TEST(ChartSeries, The125ItemsAreDistinctAndEachHasALegend) {
    auto game = BuildGame();
    std::set<std::tuple<int, int, int>> seen;
    // Each of the kChartItemCount items must be valid and have a legend.
    for (int n = 0; n < kChartItemCount; ++n) {
        const ChartItem& item = AllChartItems()[n];
        EXPECT_TRUE(IsChartItem(item)) << n;
        EXPECT_NE(ChartLegendText(*game, item), "") << n;
        seen.emplace(item.Group, item.Item, item.ProductOrCounty);
    }
    // A set of (group, item, product-or-county) triples that is as large as the item count proves
    // that no two items repeat.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kChartItemCount));
}

TEST(ChartSeries, AnythingElsePlotsZero) {
    auto game = BuildGame("cash 5");
    EXPECT_EQ(ChartItemValue(*game, Item(kGeneral, 1), 1), 5);
    // Items outside the valid ranges plot 0 rather than reading another item's value.
    for (const ChartItem& item : {Item(kGeneral, 5), Item(kProducts, 0, 0), Item(kLand, 1, 8), Item(-1, 0)}) {
        EXPECT_EQ(ChartItemValue(*game, item, 1), 0);
    }
    EXPECT_EQ(ChartItemValue(*game, Item(kGeneral, 1), -1), 0);
    // Month 121 reads 0 for a county total and for owned reserves, as month −1 does.
    EXPECT_EQ(ChartItemValue(*game, Item(kLand, 1, kAllCounties), 121), 0);
    EXPECT_EQ(OwnedReservesInMonth(*game, 121), 0);
    game->Counties[1].NumPlots = 1000;  // never read beyond the plots there is room for
    // With a plot count far above the room there is, the count is capped at kMaxPlots. Every slot
    // of this fresh county is unowned, so all kMaxPlots are available.
    EXPECT_EQ(ChartItemValue(*game, Item(kLand, 4, 1), 1), kMaxPlots);
}

}  // namespace
}  // namespace gusherton
