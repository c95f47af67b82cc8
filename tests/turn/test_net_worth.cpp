// Net worth with its warning, taxes with the carry between months, the average crude cost, and the
// products' cost basis and breakeven.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/shared_rules.h"
#include "support/game_builder.h"
#include "support/turn_harness.h"
#include "turn/advance_turn.h"
#include "turn/net_worth_steps.h"

namespace gusherton {
namespace {

using testing::BuildGame;
using testing::OpenTurn;
using testing::ParseTagged;
using testing::SameTagged;
using testing::VoiceTexts;
using testing::WarningTexts;

// SetNetWorth stores CalculateNetWorth's figure for the opened month. Only when that figure is
// below zero does it add a warning and a voice message, both with the same text. The second case's
// debt of 1,000,000,000 outweighs the 150,000 of land and every other asset, so only that case
// warns.
TEST(SetNetWorth, ValuesTheCompanyAndWarnsWhenItIsNegative) {
    const struct {
        const char* name;
        double debt;
        bool negative;
    } cases[] = {{"no debt", 0, false}, {"a debt beyond every asset", 1.0e9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame("plot 2 1 own=owned land=150000");
        OpenTurn open(*game);
        // The debt is set after OpenTurn, so it is the month the turn works in (index 2) that the
        // valuation reads.
        game->TotalDebt[2] = c.debt;
        SetNetWorth(*game, open.Turn);
        // The check is exact rather than near: the stored figure must be the valuation's own
        // result for the same month.
        EXPECT_EQ(game->NetWorth[2], CalculateNetWorth(*game, 2).ToDouble());
        EXPECT_EQ(game->NetWorth[2] < 0, c.negative);
        const std::vector<std::string> expected =
            c.negative ? std::vector<std::string>{"You currently have negative net worth."}
                       : std::vector<std::string>{};
        // With no warning the lists are empty, so a warning for a positive net worth would fail
        // this check.
        EXPECT_EQ(WarningTexts(*game), expected);
        EXPECT_EQ(VoiceTexts(*game), expected);
    }
}

// Month by month: the net worth the valuation gave and the cash, then what the tax step leaves.
struct TaxMonth {
    // The tax step measures the gain or loss against the previous month's stored net worth and
    // taxes a gain at 0.33.
    double netWorthBeforeTax;
    double cash;
    double taxes;
    double cashAfter;
    double netWorthAfter;
    // Positive is a credit built from losses, negative is tax left unpaid. The second case's 990
    // is a 3,000 loss x 0.33, and the third case's -2,300 is 3,300 owed less the 1,000 of cash.
    double carryAfter;
};

// The tax is 0.33 of the gain since last month, less any credit in TaxCarry or plus any unpaid tax
// it holds. Only cash on hand pays, and what is paid comes off both cash and net worth. In the
// third case, month two gains 1,000 / 0.33, so its own tax is 1,000, plus the 2,300 still owed:
// 3,300, paid from 5,000, leaving 1,700.
TEST(PayTaxes, TaxesTheGainAndCarriesLossesAndUnpaidTax) {
    const struct {
        const char* name;
        double openingNetWorth;
        double openingCarry;
        std::vector<TaxMonth> months;
    } cases[] = {
        {"no change and no carry: nothing happens", 100000, 0, {{100000, 5000, 0, 5000, 100000, 0}}},
        {"a loss of 3,000 builds a credit of 990; a gain of 10,000 then pays 2,310",
         100000,
         0,
         {{97000, 50000, 0, 50000, 97000, 990}, {107000, 50000, 2310, 47690, 104690, 0}}},
        {"a tax of 3,300 with 1,000 cash pays 1,000; a tax of 1,000 next month pays 3,300",
         100000,
         0,
         {{110000, 1000, 1000, 0, 109000, -2300},
          {109000 + 1000 / 0.33, 5000, 3300, 1700, 109000 + 1000 / 0.33 - 3300, 0}}},
        {"a credit larger than the tax: nothing paid, the credit shrinks",
         100000,
         5000,
         {{110000, 8000, 0, 8000, 110000, 1700}}},
        {"a loss first cancels unpaid tax", 100000, -2300, {{97000, 8000, 0, 8000, 97000, -1310}}},
        {"a negative net worth is still taxed on its gain", -100000, 0, {{-90000, 10000, 3300, 6700, -93300, 0}}},
        {"cash exactly the tax pays it", 100000, 0, {{110000, 3300, 3300, 0, 106700, 0}}},
        // Only cash on hand pays tax: a negative cash pays nothing and raises no net worth.
        {"negative cash: all of the tax is left unpaid", 100000, 0, {{110000, -500, 0, -500, 110000, -3300}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame(std::string("net-worth ") + std::to_string(c.openingNetWorth));
        // The opening figure sits in month 1 so that the first played month has a previous net
        // worth to measure its gain against.
        game->NetWorth[1] = c.openingNetWorth;
        // A case can open with a credit (5,000) or with unpaid tax (-2,300). In the fifth case a
        // 3,000 loss adds 990 to -2,300, leaving -1,310.
        game->TaxCarry = c.openingCarry;
        // The months run in sequence on one game, so each month's carry and net worth feed the
        // next month's tax.
        for (const TaxMonth& month : c.months) {
            OpenTurn open(*game);
            const int m = game->CurrentMonth;
            SCOPED_TRACE("month " + std::to_string(m));
            game->NetWorth[m] = month.netWorthBeforeTax;
            game->Cash[m] = month.cash;
            PayTaxes(*game, open.Turn);
            EXPECT_NEAR(game->Taxes[m], month.taxes, 1e-6);
            // A loss never makes the tax negative; it only builds credit in TaxCarry.
            EXPECT_GE(game->Taxes[m], 0.0);
            EXPECT_NEAR(game->Cash[m], month.cashAfter, 1e-6);
            EXPECT_NEAR(game->NetWorth[m], month.netWorthAfter, 1e-6);
            EXPECT_NEAR(game->TaxCarry, month.carryAfter, 1e-6);
        }
    }
}

// The average is (last month's stock x last month's average + the new crude's cost) / (last
// month's stock + imports + gallons pumped). For example, (1,000,000 x 0.12 + 125,000) /
// (1,000,000 + 500,000) = 245,000 / 1,500,000. A total of zero gallons gives 0, not the old 0.5.
TEST(SetAverageCrudeCost, SpreadsTheNewCrudesCostOverTheWholeStock) {
    const struct {
        const char* name;
        const char* game;
        double newCrudeCost;
        const char* pumped;
        double expected;
    } cases[] = {
        {"no crude last month, none imported, none pumped", "crude 0\nimport 0\navg-crude-cost 0.5", 0, "0", 0},
        {"last month's stock alone keeps its cost", "crude 1000000:int32\navg-crude-cost 0.12", 0, "0", 0.12},
        {"imports at their cost", "crude 1000000:int32\navg-crude-cost 0.12\nimport 500000:int32", 125000, "0",
         245000.0 / 1500000},
        {"pumped crude at its depletion cost", "crude 0\navg-crude-cost 0.12", 3000, "20000:int32", 0.15},
        {"a fractional import counts as ordered", "crude 0\nimport 1000.5", 250.125, "0", 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame(c.game);
        OpenTurn open(*game);
        // Both inputs are set directly, so this step is tested alone; in a turn the plot work adds
        // pumped gallons and their cost to them, as the plot tests show.
        open.Turn.NewCrudeCost = TaggedNumber(c.newCrudeCost);
        open.Turn.GallonsPumped = ParseTagged(c.pumped);
        SetAverageCrudeCost(*game, open.Turn);
        EXPECT_DOUBLE_EQ(game->AvgCrudeCost[2], c.expected);
    }
}

// The new basis is last month's basis plus (refining cost + average crude cost) per refined
// gallon, less breakeven per sold gallon, and breakeven is basis / stock. First case: 1,000 +
// (0.90 + 0.12) x 500 - 200 x 1.0 = 1,310, over 1,300 gallons. An empty stock resets both to 0,
// dropping any leftover such as the 0.5 in the last case.
TEST(SetProductCostBasis, AddsRefiningSubtractsSalesAndClearsAnEmptyStock) {
    const struct {
        const char* name;
        const char* game;
        const char* stockNow;  // gasoline InStock of the new month
        double basis;
        double breakeven;
    } cases[] = {
        {"refined at cost and crude cost, sold at breakeven",
         "cost-basis gasoline 1000:float64\navg-crude-cost 0.12\nrefine gasoline 500:int16\nbreakeven gasoline 1.0\n"
         "sell gasoline 200:int16",
         "1300:int16", 1000 + (0.90 + 0.12) * 500 - 200, (1000 + (0.90 + 0.12) * 500 - 200) / 1300},
        {"a cost basis not yet built (a loaded game) counts as 0",
         "cost-basis gasoline empty\navg-crude-cost 0.10\nrefine gasoline 100:int16", "100:int16", 100.0, 1.0},
        {"no stock in the new month: 0, whatever was refined or sold",
         "cost-basis gasoline 1000:float64\nrefine gasoline 500:int16\nsell gasoline 200:int16", "0:int16", 0, 0},
        {"the whole stock sold, a remainder of cost is dropped",
         "cost-basis gasoline 1000.5:float64\nbreakeven gasoline 1.0\nsell gasoline 1000:int16", "0:int16", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame(c.game);
        OpenTurn open(*game);
        // The new month's stock is set by hand so that the basis is divided by a known gallon
        // count.
        game->Product(2, ProductCode::Gasoline).InStock = ParseTagged(c.stockNow);
        SetProductCostBasis(*game, open.Turn);
        // Breakeven is checked as the basis just computed divided by the stock, so it runs after
        // the basis step.
        SetBreakeven(*game, open.Turn);
        EXPECT_DOUBLE_EQ(game->ProductCostBasis[ProductCode::Gasoline][2].ToDouble(), c.basis);
        EXPECT_DOUBLE_EQ(game->Breakeven[ProductCode::Gasoline][2], c.breakeven);
        // SameTagged also checks the stored kind, so a zero basis must be an int16 zero and not
        // just any value equal to 0.
        if (c.basis == 0) {
            EXPECT_TRUE(SameTagged(game->ProductCostBasis[ProductCode::Gasoline][2], TaggedNumber::FromInt16(0)));
        }
        // The other four products have no stock: nothing is carried for them.
        for (int code : {1, 3, 4, 5}) {
            EXPECT_EQ(game->ProductCostBasis[code][2], 0) << code;
            EXPECT_EQ(game->Breakeven[code][2], 0.0) << code;
        }
    }
}

// The valuation steps in a whole turn: the tax is on the net worth the loan and storage steps left.
TEST(NetWorthSteps, RunInTheirPlaceInAWholeTurn) {
    // The game holds 500,000 cash, a sale order of 100,000 gasoline gallons, and 100,000 gallons
    // in stock.
    auto game = BuildGame("cash 500000\nsell gasoline 100000:int32\nstock gasoline 100000:int32");
    // The opening valuation is stored as month 1's net worth so the turn's tax step measures its
    // gain from it.
    const double before = CalculateNetWorth(*game, 1).ToDouble();
    game->NetWorth[1] = before;
    ASSERT_EQ(testing::PlayQuietTurn(*game), TurnOutcome::Advanced);
    // The sale of 100,000 gallons at 1.20 is paid; the stock carried into month 2 still holds them.
    const double gain = 500000 + 120000 + 100000 * 1.20 + 1000000 * 0.08 + 500000 + 280000 - before;
    // The whole gain is taxed at 0.33. The cash of 620,000 (500,000 plus the 120,000 the sale
    // paid) covers the tax, so nothing is carried.
    EXPECT_NEAR(game->Taxes[2], gain * 0.33, 1e-6);
    EXPECT_NEAR(game->Cash[2], 620000 - gain * 0.33, 1e-6);
    EXPECT_NEAR(game->NetWorth[2], before + gain - gain * 0.33, 1e-6);
    // The stored net worth after tax must equal a fresh valuation of month 2, because the tax
    // comes off cash and net worth alike.
    EXPECT_NEAR(game->NetWorth[2], CalculateNetWorth(*game, 2).ToDouble(), 1e-6);
}

}  // namespace
}  // namespace gusherton
