// Delivery and settlement of the orders of the month just played.

#include <gtest/gtest.h>

#include "support/game_builder.h"
#include "support/turn_harness.h"
#include "turn/advance_turn.h"
#include "turn/settlement.h"

namespace gusherton {
namespace {

using testing::BuildGame;
using testing::ParseTagged;
using testing::QuietTurnDraws;
using testing::SameTagged;

// Large moves in every walk, so a price read from the wrong month shows.
std::vector<float> RestlessWalkDraws() {
    // The list holds two draws for each of 17 walks, 34 in all. That is the 2 + 4 + 20 + 8 draws
    // the crude demand, crude price, product price and facility walks take in a turn, so a whole
    // turn can run on it.
    std::vector<float> draws;
    for (int walk = 0; walk < 17; ++walk) {
        // Odd walks draw 0.1 and even walks 0.9, so the first draw of each walk swings to an
        // extreme, and 0.95 always follows it.
        draws.push_back(walk % 2 ? 0.1f : 0.9f);
        draws.push_back(0.95f);
    }
    return draws;
}

// The cash these tests check is the cash the settlement leaves: a tax credit larger than any gain
// keeps the turn's tax step from paying anything out of it.
std::unique_ptr<GameState> PlayOneTurn(const std::string& lines, const std::vector<float>& draws) {
    // The tax carry line comes first, so every test starts with the same credit whatever its own
    // lines add.
    auto game = BuildGame("tax-carry 1e15\n" + lines);
    ScriptedRandomSource random(draws);
    TurnHost host;
    // This is EXPECT rather than ASSERT because gtest's ASSERT macros return void and cannot be
    // used in a function that returns the game.
    EXPECT_EQ(AdvanceTurn(*game, random, host), TurnOutcome::Advanced);
    return game;
}

// With no orders, month 2 must copy month 1 exactly, even though the restless walks move every
// price.
TEST(Settlement, WithoutOrdersTheNewMonthEqualsTheLast) {
    auto game = PlayOneTurn(
        "cash 1234567.89\ncrude 777777:int32\nstock lubricants 10.5:float32\nstock kerosene 3:decimal"
        "\nrefineries 4\nstorage-units 3",
        RestlessWalkDraws());
    // Cash is compared exactly: nothing is sold or bought, and the tax credit keeps the tax step
    // from charging anything.
    EXPECT_EQ(game->Cash[2], game->Cash[1]);
    EXPECT_TRUE(SameTagged(game->CrudeInStock[2], game->CrudeInStock[1]));
    // The loop relies on the product codes running contiguously from Lubricants to Kerosene.
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        EXPECT_TRUE(SameTagged(game->Product(2, code).InStock, game->Product(1, code).InStock)) << code;
    }
    EXPECT_EQ(game->Refineries[2], 4);
    EXPECT_EQ(game->StorageUnits[2], 3);
}

// Each proceeds value uses the builder's month 1 prices: export 0.08, lubricants 2.40, gasoline
// 1.20, fuel oil 1.00, oil products 2.60, kerosene 0.85, refineries 500,000 and storage units
// 280,000.
TEST(Settlement, SalesArePaidAtTheirOwnMonthsPricesAfterTheWalks) {
    const struct {
        const char* name;
        const char* orders;
        double proceeds;
    } cases[] = {
        {"crude exported at last month's export price", "export 20000", 20000 * 0.08},
        {"gasoline sold at last month's market price", "sell gasoline 1000", 1000 * 1.20},
        {"every product, one after another",
         "sell lubricants 10\nsell gasoline 20\nsell fuel-oil 30\nsell oil-products 40\nsell kerosene 50",
         10 * 2.40 + 20 * 1.20 + 30 * 1.00 + 40 * 2.60 + 50 * 0.85},
        {"a fractional decimal sale", "sell fuel-oil 12.5:decimal", 12.5},
        {"refineries sold at last month's price", "facility refineries-sold=2", 2 * 500000.0},
        {"storage units sold at last month's price", "facility storage-sold=3", 3 * 280000.0},
        // Count x price passes 32 bits here; it is formed in 64.
        {"thousands of refineries", "refineries 3001\nfacility refineries-sold=3000 refinery-price=1000000", 3.0e9},
        {"thousands of storage units", "storage-units 2501\nfacility storage-sold=2500 storage-price=999999",
         2500 * 999999.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from 500,000 cash, so the proceeds are whatever the settlement adds to
        // it.
        auto game = PlayOneTurn(std::string("cash 500000\n") + c.orders, RestlessWalkDraws());
        // These two checks prove the walks really moved the prices, so a sale priced at month 2
        // would miss the expected total.
        EXPECT_NE(game->CrudeMarket[2].ExportPrice, game->CrudeMarket[1].ExportPrice);
        EXPECT_NE(game->Product(2, ProductCode::Gasoline).MarketPrice,
                  game->Product(1, ProductCode::Gasoline).MarketPrice);
        // For example, exporting 20,000 gallons at 0.08 must leave 501,600.
        EXPECT_DOUBLE_EQ(game->Cash[2], 500000 + c.proceeds);
    }
}

TEST(Settlement, ImportedCrudeEntersAsWholeGallonsAndCostsLastMonthsPrice) {
    const struct {
        const char* imported;
        const char* stockBefore;
        const char* stockAfter;  // with its kind
        double cost;
    } cases[] = {
        {"0:int16", "1000000:int32", "1000000:int32", 0},
        {"1500:int16", "1000000:int32", "1001500:int32", 1500 * 0.25},
        {"1500.75", "1000000:int32", "1001500:float64", 1500.75 * 0.25},
        {"1500.75:decimal", "1000000:int32", "1001500:decimal", 375.1875},
        {"0.999:float32", "10:int16", "10:float32", 0.999f * 0.25},
        {"2000000000:int32", "1000000000:int32", "3000000000:float64", 5.0e8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imported);
        // The game is built directly instead of through PlayOneTurn, so only the three steps below
        // run and the turn context stays readable afterwards.
        auto game = BuildGame(std::string("import ") + c.imported + "\ncrude " + c.stockBefore);
        ScriptedRandomSource random;
        TurnHost host;
        TurnContext turn(random, host);
        // AdvanceMonth and CarryForward must run first: delivery adds to the stock that the carry
        // forward copied into month 2.
        AdvanceMonth(*game, turn);
        CarryForward(*game, turn);
        DeliverCrudeImports(*game, turn);
        // In the last case, 1,000,000,000 + 2,000,000,000 is past the int32 limit, so the sum of
        // 3,000,000,000 must come back as a float64.
        EXPECT_TRUE(SameTagged(game->CrudeInStock[2], ParseTagged(c.stockAfter)))
            << "got " << game->CrudeInStock[2].ToDouble() << " of kind "
            << static_cast<int>(game->CrudeInStock[2].Kind());
        // The cost is not taken from cash here. It is only recorded on the turn context as
        // NewCrudeCost.
        EXPECT_DOUBLE_EQ(turn.NewCrudeCost.ToDouble(), c.cost);
        // The order itself stays in its month as history.
        EXPECT_TRUE(SameTagged(game->CrudeMarket[1].CrudeImported, ParseTagged(c.imported)));
    }
}

// Refining adds to the carried stock, and facilities bought are added to the carried counts. The
// cash stays at the builder's 1,000,000 because this step pays nothing.
TEST(Settlement, DeliversRefiningAndFacilitiesIntoTheNewMonth) {
    auto game = PlayOneTurn(
        "stock gasoline 100:int16\nrefine gasoline 250.5\nrefine kerosene 40000:int32"
        "\nrefineries 2\nstorage-units 5\nfacility refineries-bought=3 storage-bought=1",
        testing::QuietWalkDraws());
    // 100 int16 plus 250.5 gives 350.5 in the fractional order's kind. Kerosene keeps int32, and
    // an untouched product stays int16 zero.
    EXPECT_TRUE(SameTagged(game->Product(2, ProductCode::Gasoline).InStock, TaggedNumber(350.5)));
    EXPECT_TRUE(SameTagged(game->Product(2, ProductCode::Kerosene).InStock, TaggedNumber::FromInt32(40000)));
    EXPECT_TRUE(SameTagged(game->Product(2, ProductCode::Lubricants).InStock, TaggedNumber::FromInt16(0)));
    // The counts work out as 2 + 3 refineries and 5 + 1 storage units. Month 1's own count of 2 is
    // checked just below to stay as it was.
    EXPECT_EQ(game->Refineries[2], 5);
    EXPECT_EQ(game->StorageUnits[2], 6);
    EXPECT_EQ(game->Cash[2], 1000000.0);  // purchases were paid when ordered
    EXPECT_EQ(game->Refineries[1], 2);
}

// 2,147,483,000 + 1,000 is 2,147,484,000, which is past the int32 maximum of 2,147,483,647, so the
// step must throw rather than store a wrapped count.
TEST(Settlement, RefusesACountPastThirtyTwoBitsInsteadOfWrapping) {
    auto game = BuildGame("refineries 2147483000\nfacility refineries-bought=1000");
    ScriptedRandomSource random;
    TurnHost host;
    TurnContext turn(random, host);
    AdvanceMonth(*game, turn);
    CarryForward(*game, turn);
    EXPECT_THROW(SettleFacilityOrders(*game, turn), NumericOverflow);
}

}  // namespace
}  // namespace gusherton
