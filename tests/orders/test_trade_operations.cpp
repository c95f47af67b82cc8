// The rows of the crude, refining and selling screens: what opening asks, the three maxima, each
// check's boundary with its exact message, the preview and the announcement after a booking.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "numeric/number_format.h"
#include "orders/crude.h"
#include "orders/refining.h"
#include "orders/selling.h"
#include "orders/support_orders.h"
#include "support/game_builder.h"

namespace gusherton::testing {
namespace {

using namespace orders;

// RefiningOperation and SaleOperation hand back pointers, which these helpers dereference. They
// are null for code 0, and for refining also for 6 (see StartRefusals), so only codes 1 to 5 may
// be passed.
const TradeOperation& Import() { return ImportOperation(); }
const TradeOperation& Export() { return ExportOperation(); }
const TradeOperation& Refine(int product) { return *RefiningOperation(product); }
const TradeOperation& Sell(int product) { return *SaleOperation(product); }

// One row of the boundary table: the game text, the operation row the order is placed on, the
// amount typed, and the refusal expected.
struct CheckCase {
    const char* Game;
    std::function<const TradeOperation&()> Row;
    double Amount;
    const char* Refusal;  // nullptr: the order is placed
};

TEST(TradeOperations, ChecksRefuseAtTheirBoundariesWithTheirMessages) {
    const char* money = "You do not have enough money to import that much crude!";
    const char* stock = "You do not have that much crude available for export!";
    const char* demand = "That amount exceeds demand for crude.";
    // In the refining rows, 1000 cash at 0.12 a gallon covers 8333.33 gallons, so 8333 passes and
    // 8334 is refused. With ample cash, a crude stock of 1000 limits lubricants. One refinery
    // already booked with 25,000,000 fuel oil has no room for a single gallon of oil products. The
    // sale messages use "much" or "many" to suit the product.
    const CheckCase cases[] = {
        // Cash 100 at 0.3 a gallon pays for 333 gallons.
        {"cash 100\ncrude-prices import=0.3", Import, 333, nullptr},
        {"cash 100\ncrude-prices import=0.3", Import, 334, money},
        // A negative amount passes the money check and is refused as negative.
        {"cash 100\ncrude-prices import=0.3", Import, -5, "You cannot import a negative amount of crude!"},
        {"cash 100\ncrude-prices import=0.3", Import, 0, nullptr},
        // An import above the demand is accepted.
        {"cash 1000000\ncrude-prices import=0.3\ndemand 10", Import, 5000, nullptr},
        // An import price of 0 (an edited save) offers 0 gallons, which pass; a negative one divides
        // as any other: Fix(100 / -1) is -100, below -5.
        {"cash 100\ncrude-prices import=0", Import, 0, nullptr},
        {"cash 100\ncrude-prices import=0", Import, 1, money},
        {"cash 100\ncrude-prices import=-1", Import, -5, money},
        // Stock 500, demand 300.5: the demand is compared as stored, the stock by its whole gallons.
        {"crude 500:int32\ndemand 300.5", Export, 300, nullptr},
        {"crude 500:int32\ndemand 300.5", Export, 301, demand},
        {"crude 500:int32\ndemand 300.5", Export, 501, stock},
        {"crude 500:int32\ndemand 300.5", Export, -1, "You cannot export a negative amount of crude!"},
        {"crude 500.75:float64\ndemand 1000", Export, 501, stock},
        {"crude 500.75:float64\ndemand 1000", Export, 500, nullptr},
        // Refining: whatever sets the limit, the money message refuses.
        {"cash 1000\nprice gasoline refine=0.12 market=1", []() -> const TradeOperation& { return Refine(2); }, 8333,
         nullptr},
        {"cash 1000\nprice gasoline refine=0.12 market=1", []() -> const TradeOperation& { return Refine(2); }, 8334,
         "You do not have enough money to refine that much gasoline!"},
        {"cash 100000000\ncrude 1000:int16", []() -> const TradeOperation& { return Refine(1); }, 1001,
         "You do not have enough money to refine that many lubricants!"},
        {"cash 100000000\ncrude 1000:int16", []() -> const TradeOperation& { return Refine(1); }, 1000, nullptr},
        {"refineries 1\nrefine fuel-oil 25000000:int32\ncash 100000000",
         []() -> const TradeOperation& { return Refine(4); }, 1,
         "You do not have enough money to refine that many oil products!"},
        // Capacity used up: 0 still passes.
        {"refineries 1\nrefine fuel-oil 25000000:int32\ncash 100000000",
         []() -> const TradeOperation& { return Refine(3); }, 0, nullptr},
        {"cash 1000", []() -> const TradeOperation& { return Refine(5); }, -1,
         "You cannot refine a negative amount of kerosene!"},
        {"cash 1000", []() -> const TradeOperation& { return Refine(3); }, -1,
         "You cannot refine a negative amount of fuel oil!"},
        // Selling 501, 500, -10 and 0 of 500.
        {"stock gasoline 500:int16", []() -> const TradeOperation& { return Sell(2); }, 501,
         "You do not have that much gasoline to sell!"},
        {"stock gasoline 500:int16", []() -> const TradeOperation& { return Sell(2); }, 500, nullptr},
        {"stock gasoline 500:int16", []() -> const TradeOperation& { return Sell(2); }, -10,
         "You cannot sell a negative amount of gasoline!"},
        {"stock gasoline 500:int16", []() -> const TradeOperation& { return Sell(2); }, 0, nullptr},
        {"stock oil-products 5:int16", []() -> const TradeOperation& { return Sell(4); }, 6,
         "You do not have that many oil products to sell!"},
        {"stock lubricants 5:int16", []() -> const TradeOperation& { return Sell(1); }, 6,
         "You do not have that many lubricants to sell!"},
        {"stock kerosene 5:int16", []() -> const TradeOperation& { return Sell(5); }, -1,
         "You cannot sell a negative amount of kerosene!"},
    };
    // Every case builds its own game, so a booking made by an accepted case never changes the next
    // case's limits.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.Game) + " / " + std::to_string(c.Amount));
        auto game = BuildGame(c.Game);
        // Accepted amounts are only checked for success. Refused ones go through Place so that the
        // list of changed fields can be required empty, which shows that a refusal books nothing.
        if (c.Refusal == nullptr) {
            EXPECT_TRUE(PlaceOperation(c.Row(), *game, c.Amount));
        } else {
            const PlacedOrder placed = Place(*game, [&] { return PlaceOperation(c.Row(), *game, c.Amount); });
            EXPECT_FALSE(placed.Result);
            EXPECT_EQ(placed.Result.Message, c.Refusal);
            EXPECT_EQ(placed.Changed, std::vector<std::string>{});
        }
    }
}

// Amounts far past every maximum are refused by the named checks, with their messages, and nothing
// on the way overflows.
TEST(TradeOperations, HugeAmountsAreRefusedWithTheirMessages) {
    // Each amount is tried positive on all four rows and negated on the sale row. Since every call
    // is refused, one game serves them all.
    const double inf = std::numeric_limits<double>::infinity();
    for (double amount : {1e29, 1e300, inf}) {
        // Only the gasoline stock is set; cash, crude and prices keep what BuildGame gives by
        // default.
        auto game = BuildGame("stock gasoline 500:decimal");
        EXPECT_EQ(PlaceOperation(Import(), *game, amount).Message,
                  "You do not have enough money to import that much crude!");
        EXPECT_EQ(PlaceOperation(Export(), *game, amount).Message,
                  "You do not have that much crude available for export!");
        EXPECT_EQ(PlaceOperation(Refine(2), *game, amount).Message,
                  "You do not have enough money to refine that much gasoline!");
        EXPECT_EQ(PlaceOperation(Sell(2), *game, amount).Message, "You do not have that much gasoline to sell!");
        EXPECT_EQ(PlaceOperation(Sell(2), *game, -amount).Message, "You cannot sell a negative amount of gasoline!");
    }
}

TEST(TradeOperations, TwoExportsMayPassTheDemandTogether) {
    // The demand of 300.5 caps one export at 300, but it is not lowered by what has already been
    // booked. After the first 200 the stock is 300 and the cap is still 300, so the second 200
    // passes too and 400 leave in total. After that, the stock of 100, not the demand, sets the
    // maximum.
    auto game = BuildGame("crude 500:int32\ndemand 300.5");
    EXPECT_EQ(ExportMaximum(*game), 300);
    EXPECT_TRUE(PlaceOperation(Export(), *game, 200));
    EXPECT_TRUE(PlaceOperation(Export(), *game, 200));
    EXPECT_EQ(game->CrudeMarket[1].CrudeExported, 400);
    EXPECT_EQ(game->CrudeInStock[1], 100);
    EXPECT_EQ(ExportMaximum(*game), 100);  // exports free no storage and no demand until the next turn
}

// Each case reads the row's StartMaximum, ButtonMaximum and RefillMaximum. With cash 100 at 0.3,
// 100 / 0.3 = 333.3 gives 333 whole gallons; a demand of 200 or 200.9 lowers the last two to 200,
// while 5000 leaves all three at 333. Negative cash gives -333 rather than 0, and a price of 0
// gives 0. Exports count whole gallons of stock (250.9 gives 250), while the kerosene sale keeps
// its 1234.5.
TEST(TradeOperations, Maxima) {
    struct Case {
        const char* Game;
        std::function<const TradeOperation&()> Row;
        double Start, Button, Refill;
    };
    const Case cases[] = {
        // The import start is not capped by the demand; the Maximum button and the refill are.
        {"cash 100\ncrude-prices import=0.3\ndemand 200", Import, 333, 200, 200},
        {"cash 100\ncrude-prices import=0.3\ndemand 200.9", Import, 333, 200, 200},
        {"cash 100\ncrude-prices import=0.3\ndemand 5000", Import, 333, 333, 333},
        {"cash -100\ncrude-prices import=0.3\ndemand 5000", Import, -333, -333, -333},
        {"cash 100\ncrude-prices import=0\ndemand 5000", Import, 0, 0, 0},
        {"crude 500:int32\ndemand 300.5", Export, 300, 300, 300},
        {"crude 250.9:float64\ndemand 300.5", Export, 250, 250, 250},
        {"cash 10000000\nrefineries 2\nrefine gasoline 10000000:int32\nprice fuel-oil refine=0.5 market=1\n"
         "crude 30000000:int32",
         []() -> const TradeOperation& { return Refine(3); }, 20000000, 20000000, 20000000},
        {"stock kerosene 1234.5:float64", []() -> const TradeOperation& { return Sell(5); }, 1234.5, 1234.5, 1234.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Game);
        auto game = BuildGame(c.Game);
        EXPECT_EQ(c.Row().StartMaximum(*game).ToDouble(), c.Start);
        EXPECT_EQ(c.Row().ButtonMaximum(*game).ToDouble(), c.Button);
        EXPECT_EQ(c.Row().RefillMaximum(*game).ToDouble(), c.Refill);
    }
}

// In the first case, two refineries less the 10,000,000 gasoline already booked leave 40,000,000
// of capacity, the crude is 30,000,000, and 10,000,000 cash at 0.5 pays for 20,000,000, the
// smallest, which wins. No refineries, negative cash or no crude each give 0, not a negative
// limit. In the last case, 90 refineries give 2,250,000,000, above the 2,147,483,647 a signed
// 32-bit integer holds, while crude and cash allow more.
TEST(TradeOperations, MaxRefinableOfTheRefiningScreen) {
    const struct {
        const char* Game;
        double Expected;
    } cases[] = {
        {"refineries 2\nrefine gasoline 10000000:int32\ncash 10000000\nprice gasoline refine=0.5 market=1\n"
         "crude 30000000:int32",
         20000000},
        {"refineries 0\ncash 10000000\ncrude 30000000:int32", 0},
        {"refineries 2\ncash -1\ncrude 30000000:int32", 0},
        {"refineries 2\ncash 10000000\ncrude 0", 0},
        // A fractional stock limits in whole gallons, also for the products before kerosene.
        {"refineries 2\ncash 10000000\nprice gasoline refine=0.5 market=1\ncrude 777.9:float64", 777},
        {"refineries 2\ncash 10000000\nprice gasoline refine=0.5 market=1\ncrude 777.9:decimal", 777},
        // Without a refining cost (a damaged save) the cash sets no limit.
        {"refineries 1\ncash 5\nprice gasoline refine=0 market=1\ncrude 900:int16", 900},
        // 90 refineries: a capacity past 32 bits, formed in 64.
        {"refineries 90\ncash 1000000000000\nprice gasoline refine=0.5 market=1\ncrude 3000000000:float64", 2250000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Game);
        auto game = BuildGame(c.Game);
        EXPECT_EQ(MaxRefinable(*game, ProductCode::Gasoline).ToDouble(), c.Expected);
    }
}

// Products are numbered 1 to 5, so index 0 of both message arrays is an unused blank. Without
// refineries every refining row refuses to open, and with one refinery none does. A sale row
// refuses unless its product is in stock, and here only fuel oil holds a gallon. Import and export
// open even without refineries.
TEST(TradeOperations, StartRefusals) {
    auto none = BuildGame("refineries 0");
    const char* messages[] = {"",
                              "No refineries are available to refine lubricants!",
                              "No refineries are available to refine gasoline!",
                              "No refineries are available to refine fuel oil!",
                              "No refineries are available to refine oil products!",
                              "No refineries are available to refine kerosene!"};
    const char* empty[] = {"",
                           "You do not have any lubricants to sell!",
                           "You do not have any gasoline to sell!",
                           "You do not have any fuel oil to sell!",
                           "You do not have any oil products to sell!",
                           "You do not have any kerosene to sell!"};
    auto one = BuildGame("refineries 1\nstock fuel-oil 1:int16");
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(StartRefused(Refine(p), *none));
        EXPECT_EQ(Refine(p).StartMessage, messages[p]);
        EXPECT_FALSE(StartRefused(Refine(p), *one));
        EXPECT_EQ(StartRefused(Sell(p), *one), p != ProductCode::FuelOil);
        EXPECT_EQ(Sell(p).StartMessage, empty[p]);
    }
    EXPECT_FALSE(StartRefused(Import(), *none));
    EXPECT_FALSE(StartRefused(Export(), *none));
    EXPECT_EQ(RefiningOperation(0), nullptr);
    EXPECT_EQ(RefiningOperation(6), nullptr);
    EXPECT_EQ(SaleOperation(0), nullptr);
}

// Worked: 1000 × 0.5 = 500, 1000 × 0.08 = 80, 1000 × 0.12 = 120, and -5 × 0.7 = -3.50, which the
// format prints with the minus before the dollar sign.
TEST(TradeOperations, PreviewsAreExactDecimals) {
    auto game = BuildGame(
        "crude-prices import=0.5 export=0.08\nprice gasoline refine=0.12 market=1.2\nprice kerosene refine=0.3 "
        "market=0.7");
    const TaggedNumber thousand(*Decimal::Parse("1000"));
    EXPECT_EQ(FormatNumber(Import().Preview(*game, thousand), "$###,###,###,##0.00"), "$500.00");
    EXPECT_EQ(FormatNumber(Export().Preview(*game, thousand), "$###,###,###,##0.00"), "$80.00");
    EXPECT_EQ(FormatNumber(Refine(2).Preview(*game, thousand), "$###,###,###,###,##0.00"), "$120.00");
    EXPECT_EQ(FormatNumber(Sell(5).Preview(*game, TaggedNumber(*Decimal::Parse("-5"))), "$###,###,###,###,##0.00"),
              "-$3.50");
    // A Decimal amount times a Decimal price stays Decimal, so the cents come out exact.
    EXPECT_EQ(Refine(2).Preview(*game, thousand).Kind(), TaggedKind::Decimal);
    // Past the Decimal range the product overflows; the prompt then forms it as a double.
    const TaggedNumber huge(*Decimal::Parse("70000000000000000000000000000"));
    EXPECT_THROW(Sell(2).Preview(*game, huge), NumericOverflow);
    // As a double, 7e28 × 1.2 = 8.4e28, compared within double tolerance.
    EXPECT_DOUBLE_EQ(Sell(2).Preview(*game, TaggedNumber(7e28)).ToDouble(), 8.4e28);
}

// Worked: 1000 × 0.12 = 120 leaves 880 of the 1000 cash. The crude falls from the default
// 1,000,000 by the 1000 gallons refined, and free storage rises from 100 to 1100.
TEST(TradeOperations, Effects) {
    // 1,000 gallons refined at 0.12.
    auto game = BuildGame("cash 1000\nprice gasoline refine=0.12 market=1\nfree-storage 100:int16");
    EXPECT_TRUE(PlaceOperation(Refine(2), *game, 1000));
    EXPECT_DOUBLE_EQ(game->Cash[1], 880);
    EXPECT_EQ(game->CrudeInStock[1], 1000000 - 1000);
    EXPECT_EQ(game->StorageAvailable[1], 1100);
    EXPECT_EQ(game->Product(1, ProductCode::Gasoline).ToRefine, 1000);
    // A sale of 5,000 gallons with the free storage at -3,000.
    auto over = BuildGame("stock fuel-oil 8000:int16\nfree-storage -3000:int16\nsell fuel-oil 1000:int16");
    // The sale raises free storage from -3000 to 2000. It takes 5000 from the 8000 in stock and
    // adds it to the 1000 already booked, while cash keeps its default 1,000,000.
    EXPECT_TRUE(PlaceOperation(Sell(3), *over, 5000));
    EXPECT_EQ(over->StorageAvailable[1], 2000);
    EXPECT_EQ(over->Product(1, ProductCode::FuelOil).InStock, 3000);
    EXPECT_EQ(over->Product(1, ProductCode::FuelOil).ToSell, 6000);
    EXPECT_DOUBLE_EQ(over->Cash[1], 1000000);
    // An import of 333 gallons at 0.3 costs 99.90.
    auto import = BuildGame("cash 100\ncrude-prices import=0.3");
    EXPECT_TRUE(PlaceOperation(Import(), *import, 333));
    // Cash is compared within 1e-9 because 99.90 has no exact binary form.
    EXPECT_NEAR(import->Cash[1], 0.10, 1e-9);
    EXPECT_EQ(import->CrudeMarket[1].CrudeImported, 333);
}

TEST(TradeOperations, Announcements) {
    // Exports that reach the demand announce it, and so does every later import of the month.
    auto game = BuildGame("crude 1000:int16\ndemand 300.5\ncash 1000\ncrude-prices import=0.5");
    // 299 leaves the total below the 300 whole gallons of a 300.5 demand, and the next single
    // gallon reaches it.
    EXPECT_TRUE(PlaceOperation(Export(), *game, 299));
    EXPECT_FALSE(Announces(Export(), *game));
    EXPECT_TRUE(PlaceOperation(Export(), *game, 1));
    EXPECT_TRUE(Announces(Export(), *game));
    EXPECT_EQ(Export().Announcement, "The amount exported equals demand.");
    EXPECT_TRUE(PlaceOperation(Import(), *game, 10));
    EXPECT_TRUE(Announces(Import(), *game));
    // Capacity filled exactly announces; a gallon short does not.
    auto refinery = BuildGame(
        "refineries 1\ncash 100000000\nprice lubricants refine=0.1 market=1\n"
        "crude 30000000:int32\nrefine gasoline 5000000:int32");
    // 5,000,000 gasoline plus 19,999,999 lubricants is one gallon short of one refinery's
    // 25,000,000, and the next gallon fills it.
    EXPECT_TRUE(PlaceOperation(Refine(1), *refinery, 19999999));
    EXPECT_FALSE(Announces(Refine(1), *refinery));
    EXPECT_TRUE(PlaceOperation(Refine(1), *refinery, 1));
    EXPECT_TRUE(Announces(Refine(1), *refinery));
    EXPECT_EQ(Refine(1).Announcement, "Refineries are running at full capacity.");
    // The sale row does not announce even though the refineries are full.
    EXPECT_FALSE(Announces(Sell(1), *refinery));
}

}  // namespace
}  // namespace gusherton::testing
