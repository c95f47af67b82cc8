/*
 * Tests that a fresh GameState starts zeroed and empty, that a county's block grid is laid out row
 * by row with x varying fastest, that product codes 1 to 5 reach the named market fields and other
 * codes throw, and that assigning one game to another leaves them independent. The random-source
 * tests check that seeded draws lie in [0, 1), repeat for equal seeds and are whole multiples of
 * 2^-24. They also check that a scripted source hands out its values in order, counts them, and
 * throws once it runs dry or is given a value outside that range.
 */
#include <gtest/gtest.h>

#include <set>

#include "state/game_state.h"
#include "state/random_source.h"

namespace gusherton {
namespace {

TEST(GameState, StartsAsAtProgramStart) {
    auto game = GameState::Create();
    const GameState& g = *game;
    EXPECT_EQ(g.CurrentMonth, 0);
    EXPECT_EQ(g.LoanCount, 0);
    EXPECT_TRUE(g.Loans.empty());
    for (int c = 0; c < kCountySlots; ++c) {
        EXPECT_EQ(g.Counties[c].NumPlots, 0);
        for (int y = 0; y < kMapHeight; ++y)
            for (int x = 0; x < kMapWidth; ++x) ASSERT_EQ(g.Counties[c].BlockAt(x, y), 0);
        for (int p = 0; p < kPlotSlots; ++p) {
            ASSERT_EQ(g.Counties[c].LandValue[p], 0);
            ASSERT_EQ(g.Counties[c].StrikePct[p], 0.0f);
        }
    }
    for (int m = 0; m < kMonthSlots; ++m) {
        ASSERT_EQ(g.Cash[m], 0.0);
        ASSERT_EQ(g.CrudeInStock[m].Kind(), TaggedKind::Empty);
        ASSERT_EQ(g.StorageAvailable[m].Kind(), TaggedKind::Empty);
        ASSERT_EQ(g.CountyHistory[6][m].MaxReserves, 0.0);
        for (int p = 1; p <= 5; ++p) ASSERT_EQ(g.Product(m, p).ToRefine.Kind(), TaggedKind::Empty);
        ASSERT_EQ(g.InterestRate[m], 0.0f);
    }
    EXPECT_EQ(g.CurrentChart[6][3], 0);
    EXPECT_TRUE(g.PlotName[10][256].empty());
}

TEST(GameState, CountyBlocksLieWithXVaryingFastest) {
    auto game = GameState::Create();
    CountyRecord& county = game->Counties[1];
    county.BlockAt(3, 2) = 77;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&county);
    // 2052 bytes of the record come before the grid, each block takes two bytes and a row spans
    // 101 blocks, so block (3, 2) starts at 2052 + 2 * (3 + 202) = 2462.
    const size_t offset = 2052 + 2 * (3 + 101 * 2);
    // The low byte comes first and the high byte stays 0, so 77 sits in a little-endian two-byte
    // cell.
    EXPECT_EQ(bytes[offset], 77);
    EXPECT_EQ(bytes[offset + 1], 0);
}

TEST(GameState, ProductCodesAddressTheNamedFields) {
    auto game = GameState::Create();
    game->Product(5, ProductCode::FuelOil).MarketPrice = 1.5;
    game->Product(5, ProductCode::Kerosene).RefineCost = 0.7;
    EXPECT_EQ(game->ProductMarket[5].FuelOil.MarketPrice, 1.5);
    EXPECT_EQ(game->ProductMarket[5].Kerosene.RefineCost, 0.7);
    // Only codes 1 through 5 name a product; 0 and 6 both throw out_of_range.
    EXPECT_THROW(game->Product(5, 0), std::out_of_range);
    EXPECT_THROW(game->Product(5, 6), std::out_of_range);
}

TEST(GameState, CopiesAreIndependent) {
    auto a = GameState::Create();
    a->Loans.resize(2);
    a->Loans[1].Balance = 5;
    auto b = GameState::Create();
    *b = *a;
    // After the assignment b holds its own Loans vector, so changing b's balance leaves a's at 5.
    b->Loans[1].Balance = 6;
    EXPECT_EQ(a->Loans[1].Balance, 5);
}

TEST(RandomSource, DrawsLieInTheHalfOpenUnitRangeAndRepeatPerSeed) {
    // Two sources on seed 42 must give the same sequence, while seed 43 must differ from it at
    // least once.
    SeededRandomSource a(42), b(42), c(43);
    bool differs = false;
    float lowest = 1.0f, highest = 0.0f;
    std::set<float> seen;
    for (int i = 0; i < 100000; ++i) {
        const float x = a.Draw();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        ASSERT_EQ(x, b.Draw());
        if (x != c.Draw()) differs = true;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        seen.insert(x);
        // 24 bits: every draw is a multiple of 2^-24
        ASSERT_EQ(x * 16777216.0f, static_cast<float>(static_cast<uint32_t>(x * 16777216.0f)));
    }
    EXPECT_TRUE(differs);
    // Over 100000 draws the range must be reached near both ends, and at least 99000 draws must be
    // distinct.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_GT(seen.size(), 99000u);
    a.Randomize();  // a seeded source keeps its sequence
    EXPECT_EQ(a.Draw(), b.Draw());
}

TEST(RandomSource, ScriptedSourceCountsAndRefusesToRunDry) {
    // The two values come back in order; a third draw throws logic_error, and Append refuses 1.0
    // and negative values because a draw must lie in [0, 1).
    ScriptedRandomSource random({0.25f, 0.0f});
    EXPECT_EQ(random.Draw(), 0.25f);
    EXPECT_EQ(random.Draw(), 0.0f);
    EXPECT_EQ(random.DrawCount(), 2u);
    EXPECT_THROW(random.Draw(), std::logic_error);
    EXPECT_THROW(random.Append(1.0f), std::invalid_argument);
    EXPECT_THROW(random.Append(-0.1f), std::invalid_argument);
}

}  // namespace
}  // namespace gusherton
