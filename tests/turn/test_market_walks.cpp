// The bounded random walks of the markets.

#include <gtest/gtest.h>

#include <set>

#include "support/game_builder.h"
#include "support/turn_harness.h"
#include "turn/advance_turn.h"
#include "turn/market_walks.h"

namespace gusherton {
namespace {

using testing::BuildGame;
using testing::QuietWalkDraws;

// A walk takes two draws, a direction (0.5 or more moves up) and a size, and moves the value by
// step x size^exponent of its distance to the bound it heads for. Going up from 1 toward 3 with
// step 0.5 and size 0.5 gives 1 + 2 x 0.25 = 1.5. Going down from 0.68 toward a minimum of 3, the
// distance is negative, so the value rises: 0.68 - (0.68 - 3) x 0.5 = 1.84.
TEST(RandomWalkPrice, MovesByTheDrawnShareOfTheDistanceToABound) {
    const struct {
        const char* name;
        double value, maximum, minimum, step;
        int16_t exponent;
        float direction, size;
        double expected;
    } cases[] = {
        {"direction of exactly 0.5 moves up", 1, 3, 0, 0.5, 1, 0.5f, 0.5f, 1.5},
        {"direction just below 0.5 moves down", 1, 3, 0, 0.5, 1, 0.49999997f, 0.5f, 0.75},
        {"size 0 changes nothing going up", 1, 3, 0, 1.0, 10, 0.9f, 0.0f, 1},
        {"size 0 changes nothing going down", 1, 3, 0, 1.0, 10, 0.1f, 0.0f, 1},
        {"at its maximum it stays going up", 3, 3, 0, 1.0, 2, 0.99f, 0.99f, 3},
        {"at its maximum it can move down", 3, 3, 0, 1.0, 1, 0.0f, 0.5f, 1.5},
        {"at its minimum it stays going down", 0.5, 3, 0.5, 1.0, 2, 0.0f, 0.99f, 0.5},
        {"at its minimum it can move up", 0.5, 2.5, 0.5, 1.0, 1, 0.75f, 0.5f, 1.5},
        {"the exponent shrinks the size", 0, 1024, 0, 1.0, 10, 0.5f, 0.5f, 1},
        {"a ratio below the minimum rises going down", 0.68, 5, 3, 1.0, 1, 0.0f, 0.5f, 1.84},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Draws are handed out in the order listed: direction first, then size.
        ScriptedRandomSource random({c.direction, c.size});
        const TaggedNumber result = RandomWalkPrice(c.value, c.maximum, c.minimum, c.step, c.exponent, random);
        EXPECT_EQ(result.Kind(), TaggedKind::Float64);
        EXPECT_DOUBLE_EQ(result.ToDouble(), c.expected);
        // Both draws are taken even when the size is 0 or the value sits at a bound.
        EXPECT_EQ(random.DrawCount(), 2u);
    }
}

TEST(RandomWalkPrice, NeverLeavesItsBoundsWithAStepOfOneOrLess) {
    SeededRandomSource random(7);
    for (int i = 0; i < 2000; ++i) {
        const double value = 0.3 + 1.2 * (i % 101) / 100.0;
        const double result =
            RandomWalkPrice(value, 1.5, 0.3, i % 2 ? 1.0 : 0.65, static_cast<int16_t>(i % 18), random).ToDouble();
        ASSERT_GE(result, 0.3);
        ASSERT_LE(result, 1.5);
    }
}

// The seventeen walked values of the new month, in the order of the walks.
std::vector<double> WalkedValues(const GameState& game) {
    // The walks write the new month, which AdvanceTurn has made current.
    const int m = game.CurrentMonth;
    std::vector<double> values = {game.CrudeMarket[m].CrudeDemand.ToDouble(), game.CrudeMarket[m].ExportPrice,
                                  game.CrudeMarket[m].ImportPrice};
    for (int code : {ProductCode::Gasoline, ProductCode::Lubricants, ProductCode::FuelOil, ProductCode::OilProducts,
                     ProductCode::Kerosene}) {
        values.push_back(game.Product(m, code).RefineCost);
        values.push_back(game.Product(m, code).MarketPrice);
    }
    const FacilityMarketRecord& f = game.FacilityMarket[m];
    for (int32_t v : {f.RefineryCost, f.RefineryPrice, f.StorageUnitCost, f.StorageUnitPrice}) values.push_back(v);
    return values;
}

// Remaining() of 0 checks that the turn used up every scripted draw.
std::vector<double> TurnWithDraws(const std::vector<float>& draws) {
    auto game = BuildGame();
    ScriptedRandomSource random(draws);
    TurnHost host;
    AdvanceTurn(*game, random, host);
    EXPECT_EQ(random.Remaining(), 0u);
    return WalkedValues(*game);
}

// Walk k reads draws 2k and 2k + 1. Setting them to 0.9 and 0.5 moves walk k up, while every other
// walk keeps its quiet draws.
TEST(MarketWalks, RunInTheOrderOfTheTable) {
    const std::vector<double> quiet = TurnWithDraws(QuietWalkDraws());
    // For walk k, the values that move when only walk k draws a move: a walked cost or export price
    // also moves the price derived from it.
    const std::set<size_t> moved[17] = {{0},     {1, 2}, {2},      {3, 4}, {4},      {5, 6}, {6},      {7, 8}, {8},
                                        {9, 10}, {10},   {11, 12}, {12},   {13, 14}, {14},   {15, 16}, {16}};
    for (size_t walk = 0; walk < 17; ++walk) {
        SCOPED_TRACE("walk " + std::to_string(walk + 1));
        std::vector<float> draws = QuietWalkDraws();
        draws[2 * walk] = 0.9f;
        draws[2 * walk + 1] = 0.5f;
        const std::vector<double> values = TurnWithDraws(draws);
        std::set<size_t> changed;
        for (size_t i = 0; i < values.size(); ++i) {
            // Values are compared exactly, so any change at all, however small, counts as a move.
            if (values[i] != quiet[i]) changed.insert(i);
        }
        EXPECT_EQ(changed, moved[walk]);
    }
}

// Quiet draws leave each walked value as it was in month 1, and the prices derived from those
// values keep their ratios.
TEST(MarketWalks, QuietDrawsKeepEveryRatioOfTheMonthPlayed) {
    auto game = BuildGame();
    ASSERT_EQ(testing::PlayQuietTurn(*game), TurnOutcome::Advanced);
    EXPECT_EQ(game->CrudeMarket[2].CrudeDemand.ToDouble(), 50000000.0);
    EXPECT_EQ(game->CrudeMarket[2].ExportPrice, 0.08);
    // The markup of 0.68 is applied to the export price: 0.68 x 0.08 + 0.08 + 0.15.
    EXPECT_DOUBLE_EQ(game->CrudeMarket[2].ImportPrice, 0.2844);
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        EXPECT_EQ(game->Product(2, code).RefineCost, game->Product(1, code).RefineCost);
        EXPECT_DOUBLE_EQ(game->Product(2, code).MarketPrice, game->Product(1, code).MarketPrice);
    }
    EXPECT_EQ(game->FacilityMarket[2].RefineryCost, 850000);
    EXPECT_EQ(game->FacilityMarket[2].RefineryPrice, 500000);
    EXPECT_EQ(game->FacilityMarket[2].StorageUnitCost, 575000);
    EXPECT_EQ(game->FacilityMarket[2].StorageUnitPrice, 280000);
}

// Draws 4 and 5 belong to the third walk, the import markup. With a size of 0.9 the markup rises
// whichever direction is drawn, so the import price exceeds the quiet one and stays above the
// export price plus 0.15.
TEST(MarketWalks, TheImportMarkupNeverFallsWhateverTheDirection) {
    const double quietImport = TurnWithDraws(QuietWalkDraws())[2];
    for (float direction : {0.0f, 0.25f, 0.49999997f, 0.5f, 0.99f}) {
        SCOPED_TRACE(direction);
        std::vector<float> draws = QuietWalkDraws();
        draws[4] = direction;
        draws[5] = 0.9f;
        const std::vector<double> values = TurnWithDraws(draws);
        EXPECT_GT(values[2], quietImport);
        EXPECT_GT(values[2], values[1] + 0.15);
    }
}

// Costs are rounded half to even. 1,399,992 is 8 below the 1,400,000 maximum, so it moves up 8 x
// 3/16 = 1.5 to 1,399,993.5 and becomes 1,399,994; the price at half of it, 699,997, needs no
// rounding.
TEST(MarketWalks, FacilityPricesRoundHalfToEven) {
    const struct {
        int32_t lastCost, lastPrice;
        int32_t cost, price;
    } refineries[] = {
        {1399992, 699996, 1399994, 699997},  // 1,399,993.5 -> even 1,399,994
        {1399976, 699988, 1399980, 699990},  // 1,399,980.5 -> even 1,399,980
        {1399984, 699992, 1399987, 699994},  // price 699,993.5 -> even 699,994
        {1399952, 699976, 1399961, 699980},  // price 699,980.5 -> even 699,980
    };
    const struct {
        int32_t lastCost, lastPrice;
        int32_t cost, price;
    } storageUnits[] = {
        {999992, 499996, 999994, 499997},
        {999976, 499988, 999980, 499990},
        {999984, 499992, 999987, 499994},
    };
    // Each cost moves up by 0.75 x 0.5^2 = 3/16 of its distance to the maximum; each discount stays 0.5.
    const std::vector<float> draws = {0.9f, 0.5f, 0.5f, 0.0f, 0.9f, 0.5f, 0.5f, 0.0f};
    for (size_t i = 0; i < std::size(refineries); ++i) {
        SCOPED_TRACE(i);
        auto game = BuildGame();
        game->FacilityMarket[1].RefineryCost = refineries[i].lastCost;
        game->FacilityMarket[1].RefineryPrice = refineries[i].lastPrice;
        // The storage-unit table has three rows, so the fourth refinery case leaves storage units
        // at the builder's values and skips their checks.
        if (i < std::size(storageUnits)) {
            game->FacilityMarket[1].StorageUnitCost = storageUnits[i].lastCost;
            game->FacilityMarket[1].StorageUnitPrice = storageUnits[i].lastPrice;
        }
        // The month is set by hand so that the walk reads month 1 and writes month 2 without
        // opening a turn.
        game->CurrentMonth = 2;
        ScriptedRandomSource random(draws);
        TurnHost host;
        TurnContext turn(random, host);
        WalkFacilityPrices(*game, turn);
        EXPECT_EQ(game->FacilityMarket[2].RefineryCost, refineries[i].cost);
        EXPECT_EQ(game->FacilityMarket[2].RefineryPrice, refineries[i].price);
        if (i < std::size(storageUnits)) {
            EXPECT_EQ(game->FacilityMarket[2].StorageUnitCost, storageUnits[i].cost);
            EXPECT_EQ(game->FacilityMarket[2].StorageUnitPrice, storageUnits[i].price);
        }
    }
}

// A whole game on a fixed seed is played until AdvanceTurn stops advancing, and each month is
// checked against the walks' bounds. A product's market price must stay within its low and high
// shares of its refine cost, with 1e-9 allowed for rounding.
TEST(MarketWalks, StayWithinTheirBoundsOverAWholeGame) {
    auto game = BuildGame();
    SeededRandomSource random(2024);
    TurnHost host;
    while (AdvanceTurn(*game, random, host) == TurnOutcome::Advanced) {
        const int m = game->CurrentMonth;
        const double demand = game->CrudeMarket[m].CrudeDemand.ToDouble();
        ASSERT_GE(demand, 5000000.0);
        ASSERT_LE(demand, 95000000.0);
        ASSERT_GE(game->CrudeMarket[m].ExportPrice, 0.04);
        ASSERT_LE(game->CrudeMarket[m].ExportPrice, 0.12);
        ASSERT_GT(game->CrudeMarket[m].ImportPrice, game->CrudeMarket[m].ExportPrice + 0.15);
        const struct {
            int16_t code;
            double low, high, lowShare, highShare;
        } products[] = {{ProductCode::Gasoline, 0.3, 1.5, 0.9, 1.6},
                        {ProductCode::Lubricants, 0.44, 3.5, 0.9, 1.6},
                        {ProductCode::FuelOil, 0.4, 1.25, 0.9, 1.6},
                        {ProductCode::OilProducts, 1.93, 2.57, 0.9, 1.3},
                        {ProductCode::Kerosene, 0.5, 0.9, 0.95, 1.3}};
        for (const auto& p : products) {
            const ProductMonthRecord& product = game->Product(m, p.code);
            ASSERT_GE(product.RefineCost, p.low) << "product " << p.code << " month " << m;
            ASSERT_LE(product.RefineCost, p.high) << "product " << p.code << " month " << m;
            ASSERT_GE(product.MarketPrice, p.lowShare * product.RefineCost - 1e-9);
            ASSERT_LE(product.MarketPrice, p.highShare * product.RefineCost + 1e-9);
        }
        const FacilityMarketRecord& f = game->FacilityMarket[m];
        ASSERT_GE(f.RefineryCost, 300000);
        ASSERT_LE(f.RefineryCost, 1400000);
        ASSERT_GE(f.StorageUnitCost, 150000);
        ASSERT_LE(f.StorageUnitCost, 1000000);
        // A refinery sells for between half its cost and its full cost.
        ASSERT_GE(f.RefineryPrice, f.RefineryCost / 2);
        ASSERT_LE(f.RefineryPrice, f.RefineryCost);
        // The opening storage-unit discount starts a little above one half and only falls from there.
        ASSERT_GE(f.StorageUnitPrice, f.StorageUnitCost * 0.48);
        ASSERT_LE(f.StorageUnitPrice, f.StorageUnitCost);
    }
    // The game ends after month 120.
    EXPECT_EQ(game->CurrentMonth, 120);
}

}  // namespace
}  // namespace gusherton
