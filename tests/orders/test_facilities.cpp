// Refineries and storage units bought and sold: what they refuse, and what they book.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "orders/facilities.h"
#include "orders/support_orders.h"
#include "support/game_builder.h"

namespace gusherton::testing {
namespace {

using namespace orders;

// With 25,000,000.50 in cash and refineries at 8,000,000, four would cost 32,000,000 and are
// refused, while three cost 24,000,000 and leave 1,000,000.50.
TEST(Facilities, RefineriesAndStorageUnits) {
    auto game = BuildGame(
        "cash 25000000.50\nfacility refinery-cost=8000000 storage-cost=1000000\nstorage-units 2\n"
        "free-storage 10000000:decimal");
    ExpectRefused(*game, [&] { return BuyRefineries(*game, 4); });
    EXPECT_TRUE(BuyRefineries(*game, 3));
    EXPECT_DOUBLE_EQ(game->Cash[1], 1000000.50);
    // The purchase is booked in the month's RefineriesBought, not in the Refineries count checked
    // below.
    EXPECT_EQ(game->FacilityMarket[1].RefineriesBought, 3);
    EXPECT_EQ(game->Refineries[1], 1);  // delivered by the next turn

    EXPECT_TRUE(SellStorageUnits(*game, 2));
    EXPECT_EQ(game->StorageUnits[1], 0);
    EXPECT_EQ(game->FacilityMarket[1].StorageUnitsSold, 2);
    // Each storage unit sold takes 15,000,000 off the free storage: 10,000,000 − 2 × 15,000,000 =
    // −20,000,000.
    EXPECT_EQ(game->StorageAvailable[1], -20000000);
    // Both units are gone, so even one more is refused.
    ExpectRefused(*game, [&] { return SellStorageUnits(*game, 1); });
    ExpectRefused(*game, [&] { return SellRefineries(*game, -1); });

    // Negative cash pulls the storage-unit buying maximum below 0, so a request of 0 is already
    // over it.
    game->Cash[1] = -1500000;
    ExpectRefused(*game, [&] { return BuyStorageUnits(*game, 0); });  // the maximum is -1
}

// Refineries bought starts 7 short of the 32-bit maximum 2147483647, so 7 fits exactly and 8 would
// overflow the field.
TEST(Facilities, RefusesCountsBeyondTheFields) {
    const double huge = 1e300;
    auto game = BuildGame(
        "cash 1000000000000\nfacility refinery-cost=1 storage-cost=0 refineries-bought=2147483640\nrefineries 3");
    ExpectRefused(*game, [&] { return BuyRefineries(*game, 8); });  // the month's purchases pass 32 bits
    EXPECT_TRUE(BuyRefineries(*game, 7));
    EXPECT_EQ(game->FacilityMarket[1].RefineriesBought, std::numeric_limits<int32_t>::max());
    // With a storage cost of 0 the buying maximum is 0, so even one unit is refused.
    ExpectRefused(*game, [&] { return BuyStorageUnits(*game, 1); });  // no cost, no purchase
    ExpectRefused(*game, [&] { return BuyRefineries(*game, huge); });
    ExpectRefused(*game, [&] { return SellRefineries(*game, huge); });
    // Only whole units are accepted; 1.5 is refused although 3 refineries are held.
    ExpectRefused(*game, [&] { return SellRefineries(*game, 1.5); });
    ExpectRefused(*game, [&] { return SellRefineries(*game, 4); });
}

// Place records the names of the fields each order changed, so every booking must list its own
// fields and nothing else.
TEST(Facilities, BookingsTouchOnlyTheirFields) {
    auto game = BuildGame(
        "cash 3000000\nfacility refinery-cost=1000000 storage-cost=500000\nrefineries 2\n"
        "storage-units 3\nfree-storage 1000:decimal");
    const auto bought = Place(*game, [&] { return BuyStorageUnits(*game, 2); });
    EXPECT_TRUE(bought.Result);
    EXPECT_EQ(bought.Changed, (std::vector<std::string>{"month 1: Cash", "month 1: StorageUnitsBought"}));
    // Two units at 500,000 take 1,000,000 off the 3,000,000 in cash.
    EXPECT_EQ(game->Cash[1], 2000000);

    const auto sold = Place(*game, [&] { return SellRefineries(*game, 2); });
    EXPECT_TRUE(sold.Result);
    // A refinery sale books no cash.
    EXPECT_EQ(sold.Changed, (std::vector<std::string>{"month 1: Refineries", "month 1: RefineriesSold"}));

    const auto storage = Place(*game, [&] { return SellStorageUnits(*game, 1); });
    EXPECT_TRUE(storage.Result);
    EXPECT_EQ(storage.Changed, (std::vector<std::string>{"month 1: StorageUnits", "month 1: StorageAvailable",
                                                         "month 1: StorageUnitsSold"}));
    // The free storage keeps the Decimal kind it was loaded with, and one unit sold takes
    // 15,000,000 off it.
    EXPECT_EQ(game->StorageAvailable[1].Kind(), TaggedKind::Decimal);
    EXPECT_EQ(game->StorageAvailable[1], 1000 - 15000000);
}

}  // namespace
}  // namespace gusherton::testing
