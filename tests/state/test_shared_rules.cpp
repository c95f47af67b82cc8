/*
 * Checks the shared game rules against hand-built game states and figures traced by hand. Most
 * tests start from OpeningPosition, change one field, and compare the result with a worked number.
 * OpeningPosition fills only the fields these rules read for month 1, and a few for month 0.
 * ScriptedRandomSource feeds fixed draws and counts the ones taken, so the interest-rate tests can
 * check whether a number was drawn. Some tests check the TaggedNumber kind of a result as well as
 * its value, because the capacity figures keep their own arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "state/calendar.h"
#include "state/game_state.h"
#include "state/random_source.h"
#include "state/shared_rules.h"

namespace gusherton {
namespace {

// The cases give the rule for the minus sign. If more than one minus is typed, none is kept: "--5"
// and "-5-" both give "5". A single minus keeps its place, as in "5-" and "1-2". A minus with no
// digit gives the empty string. Commas, dots, letters, blanks and a byte outside ASCII are all
// dropped.
TEST(FilterNumericInput, KeepsDigitsAndAtMostOneMinus) {
    const struct {
        const char* typed;
        const char* filtered;
    } cases[] = {
        {"1,234", "1234"},
        {"--5", "5"},
        {"-5-", "5"},
        {"5-", "5-"},
        {"-", ""},
        {"", ""},
        {"-12", "-12"},
        {"12.5", "125"},
        {"abc", ""},
        {" 7 ", "7"},
        {"1-2", "1-2"},
        {"$1,000.99", "100099"},
        {"\xe9"
         "9",
         "9"},
        {"---", ""},
        {"- ", ""},
    };
    // The typed text goes into the failure message, so a failing case names itself.
    for (const auto& c : cases) EXPECT_EQ(FilterNumericInput(c.typed), c.filtered) << "typed: " << c.typed;
}

TEST(CountOccurrences, CountsOverlappingCaseSensitiveMatches) {
    // Matches may overlap: "aa" is found at offsets 0 and 1 of "aaa", which makes 2.
    EXPECT_EQ(CountOccurrences("aaa", "aa"), 2);
    EXPECT_EQ(CountOccurrences("a-b-c", "-"), 2);
    EXPECT_EQ(CountOccurrences("Aa", "a"), 1);
    // A needle longer than the text, or an empty text, gives 0 rather than failing.
    EXPECT_EQ(CountOccurrences("ab", "abc"), 0);
    EXPECT_EQ(CountOccurrences("", "-"), 0);
}

// The opening position of a new game, put in by hand.
std::unique_ptr<GameState> OpeningPosition() {
    // Products start with nothing in stock, so net worth comes only from cash, crude, facilities
    // and land.
    auto game = GameState::Create();
    GameState& g = *game;
    g.CurrentMonth = 1;
    g.Cash[0] = g.Cash[1] = 1000000;
    g.CrudeInStock[1] = TaggedNumber::FromInt32(1000000);
    g.Refineries[0] = g.Refineries[1] = 1;
    g.StorageUnits[0] = g.StorageUnits[1] = 1;
    g.CrudeMarket[1].ImportPrice = 0.25;
    g.CrudeMarket[1].ExportPrice = 0.08;
    // Index 0 is unused because product codes run from 1 to 5.
    const double costs[6] = {0, 1.97, 0.90, 0.825, 2.25, 0.77};
    const double prices[6] = {0, 2.40, 1.20, 1.00, 2.60, 0.85};
    for (int p = 1; p <= 5; ++p) {
        g.Product(1, p).RefineCost = costs[p];
        g.Product(1, p).MarketPrice = prices[p];
        g.Product(1, p).InStock = TaggedNumber::FromInt16(0);
    }
    g.FacilityMarket[1].RefineryCost = 850000;
    g.FacilityMarket[1].RefineryPrice = 500000;
    g.FacilityMarket[1].StorageUnitCost = 575000;
    g.FacilityMarket[1].StorageUnitPrice = 280000;
    g.InterestRate[0] = 0.12f;
    // Plot 1 of county 1 is owned and worth 200,000, so it counts toward net worth.
    g.Counties[1].NumPlots = 2;
    g.Counties[1].OwnState[1] = OwnStateCode::Owned;
    g.Counties[1].LandValue[1] = 200000;
    return game;
}

// The voices chosen hold as chosen, a number the menu never gives too (it speaks nothing).
TEST(SetVoiceMode, KeepsTheModeChosen) {
    auto game = GameState::Create();
    // The value 7 is none of the VoiceModeCode values, but it is still stored as given.
    for (int16_t mode : {VoiceModeCode::None, VoiceModeCode::Partial, VoiceModeCode::Full, int16_t{7}}) {
        SetVoiceMode(*game, mode);
        EXPECT_EQ(game->VoiceMode, mode);
    }
}

// The game ends once: the first end marks it, any later one changes nothing.
TEST(EndTheGame, EndsTheGameOnce) {
    auto game = GameState::Create();
    // RestartingGame is set first so the test can show that the first end clears it and a second
    // end leaves it alone.
    game->RestartingGame = kTrue;
    EXPECT_FALSE(GameHasEnded(*game));
    EXPECT_TRUE(EndTheGame(*game));
    EXPECT_TRUE(GameHasEnded(*game));
    EXPECT_EQ(game->GameEnded, kTrue);
    EXPECT_EQ(game->RestartingGame, 0);
    game->RestartingGame = kTrue;
    // A later call returns false and does not touch RestartingGame.
    EXPECT_FALSE(EndTheGame(*game));
    EXPECT_TRUE(GameHasEnded(*game));
    EXPECT_EQ(game->RestartingGame, kTrue);
}

TEST(CalculateNetWorth, OpeningPositionIsTwoMillionSixty) {
    auto game = OpeningPosition();
    // 1,000,000 cash, plus 1,000,000 gallons of crude at the 0.08 export price (80,000), plus one
    // refinery at 500,000, plus one storage unit at 280,000, plus the owned 200,000 plot, gives
    // 2,060,000.
    EXPECT_DOUBLE_EQ(CalculateNetWorth(*game, 1).ToDouble(), 2060000.0);
}

TEST(CalculateNetWorth, CountsOwnedPlotsOnlyAndSubtractsDebt) {
    auto game = OpeningPosition();
    CountyRecord& county = game->Counties[3];
    county.NumPlots = 4;
    county.OwnState[1] = OwnStateCode::PurchaseOrdered;  // ordered, not yet owned: adds nothing
    county.LandValue[1] = 50000;
    county.OwnState[2] = OwnStateCode::Owned;  // being sold: its negative value still counts
    county.LandValue[2] = -30000;
    county.OwnState[4] = OwnStateCode::Owned;
    county.LandValue[4] = 1000;
    county.OwnState[5] = OwnStateCode::Owned;  // beyond NumPlots: not a plot
    county.LandValue[5] = 99999;
    game->TotalDebt[1] = 10000.5;
    // Plots 2 and 4 add -30,000 and +1,000. Plot 1 is only ordered and plot 5 lies past NumPlots,
    // so neither adds anything. The debt keeps its fraction.
    EXPECT_DOUBLE_EQ(CalculateNetWorth(*game, 1).ToDouble(), 2060000.0 - 30000 + 1000 - 10000.5);
}

TEST(CalculateNetWorth, FacilityProductsDoNotOverflow) {
    auto game = OpeningPosition();
    game->Refineries[1] = 100000;  // 100,000 x 500,000 passes 32 bits
    const double worth = CalculateNetWorth(*game, 1).ToDouble();
    // The expected figure takes out the opening refinery's 500,000 and adds 100,000 × 500,000 =
    // 50,000,000,000.
    EXPECT_DOUBLE_EQ(worth, 2060000.0 - 500000 + 100000.0 * 500000.0);
}

TEST(RefineryCapacity, IsFormedIn64Bits) {
    auto game = OpeningPosition();
    game->Refineries[1] = 86;  // 2,150,000,000 gallons: past what 32 bits hold
    // Each refinery gives 25,000,000 gallons, so 86 refineries give 2,150,000,000, which is past
    // INT32_MAX (2,147,483,647).
    EXPECT_EQ(RefineryCapacity(*game, 1), 2150000000);
    game->Refineries[1] = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(RefineryCapacity(*game, 1), int64_t{std::numeric_limits<int32_t>::max()} * 25000000);
}

TEST(RefineryCapacity, WhatIsLeftMayBeNegative) {
    auto game = OpeningPosition();
    game->Refineries[1] = 1;
    game->Product(1, ProductCode::Gasoline).ToRefine = TaggedNumber::FromInt32(20000000);
    game->Product(1, ProductCode::Kerosene).ToRefine = TaggedNumber::FromInt32(10000000);
    const TaggedNumber left = RefineryCapacityLeft(*game, 1);
    EXPECT_EQ(left.Kind(), TaggedKind::Float64);
    // One refinery holds 25,000,000 gallons. Orders of 20,000,000 and 10,000,000 leave -5,000,000,
    // which is not clamped at zero.
    EXPECT_EQ(left.ToDouble(), -5000000);
    // Two Int32 orders add up to an Int32 sum, while what is left comes back as a Float64.
    EXPECT_EQ(RefiningOrdered(*game, 1).Kind(), TaggedKind::Int32);
    EXPECT_EQ(RefiningOrdered(*game, 1).ToDouble(), 30000000);
}

// The orders added up and the capacity less each order are two figures, each in its own arithmetic:
// a sum of Singles rounds as a Single, the capacity less a Single is a Double.
TEST(RefineryCapacity, TheOrdersSumAndWhatIsLeftKeepTheirOwnKinds) {
    auto game = OpeningPosition();
    game->Refineries[1] = 1;
    game->Product(1, ProductCode::Lubricants).ToRefine = TaggedNumber(24999998.0f);
    game->Product(1, ProductCode::Gasoline).ToRefine = TaggedNumber(1.0f);
    EXPECT_EQ(RefiningOrdered(*game, 1).Kind(), TaggedKind::Float32);
    // Above 2^24 a Single steps by 2. The sum 24,999,999 lies halfway between 24,999,998 and
    // 25,000,000, and it rounds to 25,000,000.
    EXPECT_EQ(RefiningOrdered(*game, 1).ToDouble(), 25000000);  // 24,999,999 is no Single
    EXPECT_EQ(RefineryCapacityLeft(*game, 1).Kind(), TaggedKind::Float64);
    // What is left subtracts each order from 25,000,000 in doubles: 25,000,000 - 24,999,998 - 1 =
    // 1. This is not 0, as the rounded sum would give.
    EXPECT_EQ(RefineryCapacityLeft(*game, 1).ToDouble(), 1);
}

TEST(CalculateInterestRate, OpeningRate) {
    auto game = OpeningPosition();
    ScriptedRandomSource random;  // no draw allowed
    const TaggedNumber rate = CalculateInterestRate(*game, random);
    // The rate is checked as the stored Single. Rounded to five places, it is 0.12495.
    const float stored = rate.ToFloat();
    // The opening spread is 0.17 + 0.43 + 0.30 + 0.175 + 0.35 + 0.08 = 1.505. Then (9/1.505 +
    // 36)/400 + 0.02 = 0.12495.
    EXPECT_NEAR(stored, 0.12495f, 0.000005f);
    EXPECT_EQ(std::round(static_cast<double>(stored) * 100000.0), 12495.0);
    EXPECT_EQ(random.DrawCount(), 0u);
}

// Sets the month's spread to `spread` by moving the crude import price.
void SetSpread(GameState& g, double spread) { g.CrudeMarket[1].ImportPrice = 0.08 + spread - 1.335; }

TEST(CalculateInterestRate, FollowsTheFormulaAndItsFloorAndCeiling) {
    const struct {
        double spread;
        bool takesDraw;
    } cases[] = {{1.505, false}, {10.0, false},  {0.5, false}, {-50.0, false},
                 {-0.2, false},  {0.0005, true}, {0.0, true}};
    for (const auto& c : cases) {
        auto game = OpeningPosition();
        SetSpread(*game, c.spread);
        // Every case is offered one draw of 0.5. A thin spread should take it and give 0.30 + 0.08
        // × 0.5 = 0.34.
        ScriptedRandomSource random(std::vector<float>{0.5f});
        const double rate = CalculateInterestRate(*game, random).ToDouble();
        if (c.takesDraw) {
            EXPECT_EQ(random.DrawCount(), 1u) << c.spread;
            EXPECT_NEAR(rate, 0.30 + 0.08 * 0.5, 1e-12) << c.spread;
            continue;
        }
        EXPECT_EQ(random.DrawCount(), 0u) << c.spread;
        // The spread is recomputed from the prices, so compare against the same sum.
        const double s = (game->CrudeMarket[1].ImportPrice - 0.08) + (2.40 - 1.97) + (1.20 - 0.90) + (1.00 - 0.825) +
                         (2.60 - 2.25) + (0.85 - 0.77);
        // This recomputes the formula the rate should follow when no draw is taken, and then
        // applies the floor.
        double expected = (9.0 * (1.0 / s) + 36.0) / 400.0 + 0.02;
        if (expected < 0.0375) expected = 0.0375;
        EXPECT_NEAR(rate, expected, 1e-9) << c.spread;
        EXPECT_GE(rate, 0.0375);
    }
}

TEST(CalculateInterestRate, NoSpreadAtAllIsPricedLikeAThinOne) {
    auto game = OpeningPosition();
    game->CrudeMarket[1].ImportPrice = game->CrudeMarket[1].ExportPrice = 0.0;
    // With every price and cost at zero, the spread is exactly 0.
    for (int p = 1; p <= 5; ++p) game->Product(1, p).RefineCost = game->Product(1, p).MarketPrice = 0.0;
    ScriptedRandomSource random(std::vector<float>{0.0f});
    const TaggedNumber rate = CalculateInterestRate(*game, random);
    EXPECT_EQ(random.DrawCount(), 1u);
    // A draw of 0 gives the bottom of the drawn range, 0.30.
    EXPECT_DOUBLE_EQ(rate.ToDouble(), 0.30);
}

TEST(CalculateInterestRate, ThinSpreadTakesExactlyOneDraw) {
    auto game = OpeningPosition();
    SetSpread(*game, 0.0001);
    // Two values are scripted, but only the first may be used.
    ScriptedRandomSource random(std::vector<float>{0.999f, 0.25f});
    const double rate = CalculateInterestRate(*game, random).ToDouble();
    EXPECT_EQ(random.DrawCount(), 1u);
    EXPECT_NEAR(rate, 0.30 + 0.08 * static_cast<double>(0.999f), 1e-12);
    // Even a draw near 1 keeps the rate below 0.30 + 0.08 = 0.38.
    EXPECT_LT(rate, 0.38);
}

}  // namespace
}  // namespace gusherton
