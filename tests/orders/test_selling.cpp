// Product sales: what they refuse, and what they book.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orders/selling.h"
#include "orders/support_orders.h"
#include "support/game_builder.h"

namespace gusherton::testing {
namespace {

using namespace orders;

// Gasoline holds 500 as an int16, so 501, -10 and 2.5 are all refused, the last even though it is
// below the stock; product code 0 is refused too. Kerosene holds 20.5 as a float64, so 21 is
// refused and 20 is accepted.
TEST(Selling, RefusesWhatIsNotInStock) {
    auto game =
        BuildGame("cash 880\nstock gasoline 500:int16\nstock kerosene 20.5:float64\nfree-storage -2000:decimal");
    ExpectRefused(*game, [&] { return SellProduct(*game, ProductCode::Gasoline, 501); });
    ExpectRefused(*game, [&] { return SellProduct(*game, ProductCode::Gasoline, -10); });
    ExpectRefused(*game, [&] { return SellProduct(*game, ProductCode::Gasoline, 2.5); });
    ExpectRefused(*game, [&] { return SellProduct(*game, 0, 1); });
    ExpectRefused(*game, [&] { return SellProduct(*game, ProductCode::Kerosene, 21); });
    EXPECT_TRUE(SellProduct(*game, ProductCode::Kerosene, 20));  // the stock is compared as it stands

    // Selling the whole 500 moves it from InStock into ToSell and leaves the cash at its 880.
    EXPECT_TRUE(SellProduct(*game, ProductCode::Gasoline, 500));
    EXPECT_EQ(game->Product(1, ProductCode::Gasoline).InStock, 0);
    EXPECT_EQ(game->Product(1, ProductCode::Gasoline).ToSell, 500);
    EXPECT_DOUBLE_EQ(game->Cash[1], 880);  // paid by the next turn
}

TEST(Selling, BookingTouchesOnlyItsFields) {
    auto game = BuildGame("stock lubricants 700:int16\nfree-storage -2000:decimal");
    // Place reports the fields the call changed, which pins the sale to the free storage, the
    // stock and the booked sale of month 1.
    const auto placed = Place(*game, [&] { return SellProduct(*game, ProductCode::Lubricants, 500); });
    EXPECT_TRUE(placed.Result);
    EXPECT_EQ(placed.Changed, (std::vector<std::string>{"month 1: StorageAvailable", "month 1: Lubricants.InStock",
                                                        "month 1: Lubricants.ToSell"}));
    EXPECT_TRUE(SameTagged(game->Product(1, ProductCode::Lubricants).InStock, TaggedNumber(200.0)));
    EXPECT_TRUE(SameTagged(game->Product(1, ProductCode::Lubricants).ToSell, TaggedNumber(500.0)));
    // The free storage keeps its Decimal kind while the 500 sold raise it from -2000 to -1500, and
    // the stock falls from 700 to 200.
    EXPECT_EQ(game->StorageAvailable[1].Kind(), TaggedKind::Decimal);
    EXPECT_EQ(game->StorageAvailable[1], -1500);
}

}  // namespace
}  // namespace gusherton::testing
