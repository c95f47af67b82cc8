// Refining: the maximum an order may reach, what an order refuses, and what it books.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orders/refining.h"
#include "orders/support_orders.h"
#include "support/game_builder.h"

namespace gusherton::testing {
namespace {

using namespace orders;

// Checks refining from three sides. A table of builder scripts is checked against the kerosene
// maximum MaxRefinable should give, and the product codes 0 and 6 give an empty maximum.
// RefineProduct must take cost from cash and crude from stock, add the amount to ToRefine and to
// free storage, and refuse amounts past the maximum, negative or fractional amounts, and codes
// outside 1 to 5. Place reports exactly which fields a booking touched. Worked limits: cash 100 at
// a cost of 0.3 allows 333 whole gallons. With three refineries the expected 25000000 is what
// remains after the 50000000 already ordered, below both the cash limit of 1e9 and the 90000000 of
// crude.
TEST(Refining, MaxRefinableIsTheSmallestOfCapacityCrudeAndCash) {
    const struct {
        const char* game;
        double expected;
    } cases[] = {
        {"refineries 2\nrefine gasoline 10000000:int32\ncash 10000000\nprice kerosene refine=0.5 market=1\n"
         "crude 30000000:int32",
         20000000},
        {"refineries 0\ncash 10000000\ncrude 30000000:int32", 0},
        {"refineries 2\ncash -5\ncrude 30000000:int32", 0},
        {"refineries 2\ncash 10000000\ncrude 0", 0},
        {"refineries 1\ncash 100\nprice kerosene refine=0.3 market=1\ncrude 30000000:int32", 333},
        // Every product's orders take capacity, and after a sale of refineries none is left.
        {"refineries 3\nrefine lubricants 20000000:int32\nrefine fuel-oil 30000000:int32\ncash 100000000\n"
         "price kerosene refine=0.1 market=1\ncrude 90000000:int32",
         25000000},
        {"refineries 1\nrefine gasoline 30000000:int32\ncash 100000000\ncrude 90000000:int32", 0},
        // A stock smaller than the rest is the limit, in whole gallons.
        {"refineries 4\ncash 100000000\nprice kerosene refine=0.1 market=1\ncrude 1234.5:float64", 1234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        auto game = BuildGame(c.game);
        EXPECT_EQ(MaxRefinable(*game, ProductCode::Kerosene).ToDouble(), c.expected);
    }
    auto game = BuildGame();
    EXPECT_TRUE(MaxRefinable(*game, 0).IsEmpty());
    EXPECT_TRUE(MaxRefinable(*game, 6).IsEmpty());
}

TEST(Refining, RefusesWhatPassesTheMaximum) {
    auto game = BuildGame(
        "cash 1000\nprice gasoline refine=0.12 market=1.2\nstock gasoline 500:int16\n"
        "free-storage -3000:decimal");
    // 1000 gallons at 0.12 cost 120, leaving 880 of cash. Crude drops from the builder's 1000000,
    // and free storage rises from -3000 to -2000.
    EXPECT_TRUE(RefineProduct(*game, ProductCode::Gasoline, 1000));
    EXPECT_DOUBLE_EQ(game->Cash[1], 880);
    EXPECT_EQ(game->CrudeInStock[1], 1000000 - 1000);
    EXPECT_EQ(game->Product(1, ProductCode::Gasoline).ToRefine, 1000);
    EXPECT_EQ(game->StorageAvailable[1], -2000);
    // 880 / 0.12 is 7333.33, so 7334 is one gallon past what the cash can pay for.
    ExpectRefused(*game, [&] { return RefineProduct(*game, ProductCode::Gasoline, 7334); });  // 880 / 0.12
    ExpectRefused(*game, [&] { return RefineProduct(*game, ProductCode::Gasoline, -1); });
    // Fractional gallons are refused even when they are within the maximum.
    ExpectRefused(*game, [&] { return RefineProduct(*game, ProductCode::Gasoline, 10.5); });
    ExpectRefused(*game, [&] { return RefineProduct(*game, 0, 10); });
    ExpectRefused(*game, [&] { return RefineProduct(*game, 6, 10); });

    auto full = BuildGame("refineries 1\nrefine fuel-oil 25000000:int32\ncash 100000000");
    // The single refinery is already filled by the 25000000 of fuel oil, so not even one gallon of
    // lubricants fits.
    ExpectRefused(*full, [&] { return RefineProduct(*full, ProductCode::Lubricants, 1); });
}

TEST(Refining, BookingTouchesOnlyItsFields) {
    auto game = BuildGame("cash 1000\nprice fuel-oil refine=0.25 market=1\nfree-storage 5000:decimal");
    // Place returns the order's result together with the names of the fields it changed.
    const auto placed = Place(*game, [&] { return RefineProduct(*game, ProductCode::FuelOil, 4000); });
    EXPECT_TRUE(placed.Result);
    EXPECT_EQ(placed.Changed, (std::vector<std::string>{"month 1: Cash", "month 1: CrudeInStock",
                                                        "month 1: StorageAvailable", "month 1: FuelOil.ToRefine"}));
    // 4000 gallons at 0.25 cost exactly the 1000 of cash.
    EXPECT_EQ(game->Cash[1], 0);
    // SameTagged also compares the kind, so the booked ToRefine must be tagged as a double.
    EXPECT_TRUE(SameTagged(game->Product(1, ProductCode::FuelOil).ToRefine, TaggedNumber(4000.0)));
    // The booking keeps the decimal kind of free storage while adding 4000 to its 5000.
    EXPECT_EQ(game->StorageAvailable[1].Kind(), TaggedKind::Decimal);
    EXPECT_EQ(game->StorageAvailable[1], 9000);
    EXPECT_EQ(game->CrudeInStock[1], 1000000 - 4000);
}

}  // namespace
}  // namespace gusherton::testing
