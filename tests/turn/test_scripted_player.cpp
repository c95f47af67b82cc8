// The whole-game driver's orders keep the game's checks: what they refuse, and what they book.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "landplot/landplot.h"
#include "support/game_builder.h"
#include "support/turn_harness.h"
#include "turn/scripted_player.h"

namespace gusherton {
namespace {

using namespace headless;
using testing::AllDifferences;
using testing::BuildGame;

// An order that is refused changes nothing at all.
template <typename Order>
void ExpectRefused(GameState& game, Order order) {
    // A full copy of the state, so AllDifferences can list any field the refused order touched.
    const GameState before = game;
    EXPECT_FALSE(order());
    // An empty list means the refusal left every field as it was.
    EXPECT_EQ(AllDifferences(before, game), std::vector<std::string>{});
}

TEST(Orders, CrudeImportAndExport) {
    auto game = BuildGame("cash 100\ncrude-prices import=0.3\ncrude 500:int32\ndemand 300.5");
    // 334 x 0.3 = 100.2 is more than the 100 in cash, while 333 x 0.3 = 99.9 is paid at once and
    // leaves 0.10.
    ExpectRefused(*game, [&] { return ImportCrude(*game, 334); });
    ExpectRefused(*game, [&] { return ImportCrude(*game, -5); });
    EXPECT_TRUE(ImportCrude(*game, 333));
    EXPECT_NEAR(game->Cash[1], 0.10, 1e-9);
    EXPECT_EQ(game->CrudeMarket[1].CrudeImported, 333);
    EXPECT_EQ(game->CrudeInStock[1], 500);  // delivered by the next turn

    // Each export is bounded by the demand of 300.5 and by the crude in stock. Two orders of 200
    // pass because each is under the demand, then 101 is refused with only 100 left.
    ExpectRefused(*game, [&] { return ExportCrude(*game, 301); });  // beyond the demand
    ExpectRefused(*game, [&] { return ExportCrude(*game, -1); });
    EXPECT_TRUE(ExportCrude(*game, 200));
    EXPECT_TRUE(ExportCrude(*game, 200));
    ExpectRefused(*game, [&] { return ExportCrude(*game, 101); });  // 100 left
    EXPECT_EQ(game->CrudeInStock[1], 100);
    EXPECT_EQ(game->CrudeMarket[1].CrudeExported, 400);
}

// The limit is the smallest of three: what the refineries can still take, what the cash pays for
// at the product's refining price, and the crude in stock. It is counted in whole gallons, so 100
// / 0.3 gives 333.
TEST(Orders, MaxRefinableIsTheSmallestOfCapacityCrudeAndCash) {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        auto game = BuildGame(c.game);
        EXPECT_EQ(MaxRefinable(*game, ProductCode::Kerosene).ToDouble(), c.expected);
    }
    auto game = BuildGame();
    // Code 0 names no product and gives an empty number rather than 0.
    EXPECT_TRUE(MaxRefinable(*game, 0).IsEmpty());
}

TEST(Orders, RefiningAndSelling) {
    auto game = BuildGame(
        "cash 1000\nprice gasoline refine=0.12 market=1.2\nstock gasoline 500:int16\n"
        "free-storage -3000:decimal");
    // Refining 1,000 gallons at 0.12 takes 120 from cash and the crude from stock at once; the
    // product arrives with the turn.
    EXPECT_TRUE(RefineProduct(*game, ProductCode::Gasoline, 1000));
    EXPECT_DOUBLE_EQ(game->Cash[1], 880);
    EXPECT_EQ(game->CrudeInStock[1], 1000000 - 1000);
    EXPECT_EQ(game->Product(1, ProductCode::Gasoline).ToRefine, 1000);
    EXPECT_EQ(game->StorageAvailable[1], -2000);
    // 7,334 x 0.12 = 880.08, just past the 880 left.
    ExpectRefused(*game, [&] { return RefineProduct(*game, ProductCode::Gasoline, 7334); });  // 880 / 0.12
    ExpectRefused(*game, [&] { return RefineProduct(*game, ProductCode::Gasoline, -1); });

    // A sale may not exceed the 500 gallons in stock, and it removes them from stock at once.
    ExpectRefused(*game, [&] { return SellProduct(*game, ProductCode::Gasoline, 501); });
    ExpectRefused(*game, [&] { return SellProduct(*game, ProductCode::Gasoline, -10); });
    EXPECT_TRUE(SellProduct(*game, ProductCode::Gasoline, 500));
    EXPECT_EQ(game->Product(1, ProductCode::Gasoline).InStock, 0);
    EXPECT_EQ(game->Product(1, ProductCode::Gasoline).ToSell, 500);
    EXPECT_EQ(game->StorageAvailable[1], -1500);
    EXPECT_DOUBLE_EQ(game->Cash[1], 880);  // paid by the next turn
}

TEST(Orders, RefineriesAndStorageUnits) {
    auto game = BuildGame(
        "cash 25000000.50\nfacility refinery-cost=8000000 storage-cost=1000000\nstorage-units 2\n"
        "free-storage 10000000:decimal");
    // 4 x 8,000,000 is more than 25,000,000.50, while 3 leaves 1,000,000.50.
    ExpectRefused(*game, [&] { return BuyRefineries(*game, 4); });
    EXPECT_TRUE(BuyRefineries(*game, 3));
    EXPECT_DOUBLE_EQ(game->Cash[1], 1000000.50);
    EXPECT_EQ(game->FacilityMarket[1].RefineriesBought, 3);
    EXPECT_EQ(game->Refineries[1], 1);  // delivered by the next turn

    // Sold storage units leave the count at once; only the two owned units can go.
    EXPECT_TRUE(SellStorageUnits(*game, 2));
    EXPECT_EQ(game->StorageUnits[1], 0);
    EXPECT_EQ(game->FacilityMarket[1].StorageUnitsSold, 2);
    EXPECT_EQ(game->StorageAvailable[1], -20000000);
    ExpectRefused(*game, [&] { return SellStorageUnits(*game, 1); });
    ExpectRefused(*game, [&] { return SellRefineries(*game, -1); });

    game->Cash[1] = -1500000;
    // With negative cash, even an order of zero units is refused.
    ExpectRefused(*game, [&] { return BuyStorageUnits(*game, 0); });  // the maximum is -1
}

TEST(Orders, LandOneOrderAtATime) {
    auto game = BuildGame(
        "cash 1000000\nplot 2 1 land=50000\nplot 2 2 survey=done land=50000\n"
        "plot 3 1 own=owned survey=done cost=10000");
    // The survey costs 15 per unit of the plot's area, paid when ordered.
    const double surveyCost = CalculateArea(1, game->Counties[2]) * 15.0;
    EXPECT_TRUE(SurveyPlot(*game, 2, 1));
    EXPECT_EQ(game->Counties[2].SurveyState[1], SurveyStateCode::SurveyOrdered);
    EXPECT_DOUBLE_EQ(game->Cash[1], 1000000 - surveyCost);
    ExpectRefused(*game, [&] { return SurveyPlot(*game, 2, 1); });
    ExpectRefused(*game, [&] { return PurchasePlot(*game, 2, 1); });  // not yet surveyed
    EXPECT_TRUE(PurchasePlot(*game, 2, 2));
    EXPECT_EQ(game->Counties[2].OwnState[2], OwnStateCode::PurchaseOrdered);
    ExpectRefused(*game, [&] { return DrillWells(*game, 2, 2, 1); });  // owned only from the next turn

    // Drill orders on the same plot add up: 2 + 3 = 5.
    EXPECT_TRUE(DrillWells(*game, 3, 1, 2));
    EXPECT_TRUE(DrillWells(*game, 3, 1, 3));  // a second order adds to the first
    EXPECT_EQ(game->Counties[3].DrillOrder[1], 5);
    ExpectRefused(*game, [&] { return DrillWells(*game, 3, 1, 2.5); });
    ExpectRefused(*game, [&] { return DrillWells(*game, 3, 1, -1); });
    // 1,000 wells at 10,000 each cost 10,000,000, more than the cash.
    ExpectRefused(*game, [&] { return DrillWells(*game, 3, 1, 1000); });  // 10,000,000 dollars

    EXPECT_TRUE(SellPlot(*game, 3, 1));
    EXPECT_EQ(game->Counties[3].SaleState[1], SaleStateCode::FindingBuyer);
    ExpectRefused(*game, [&] { return SellPlot(*game, 3, 1); });
    ExpectRefused(*game, [&] { return SellPlot(*game, 2, 1); });  // not owned
    ExpectRefused(*game, [&] { return SurveyPlot(*game, 7, 1); });
    ExpectRefused(*game, [&] { return SurveyPlot(*game, 1, 3); });  // past NumPlots
}

TEST(Orders, LoansAndPayments) {
    auto game = BuildGame("month 5\ncash 1000000\nnet-worth 4000000\nrate 0.05");
    // A non-AAA loan charges a 5% fee (60,000) and uses the base rate 0.05 plus 0.03. Interest is
    // 1,200,000 x 0.08 / 12 = 8,000, and principal is 1,200,000 / 12 = 100,000 a month, so 108,000
    // is due each month until month 18.
    EXPECT_TRUE(TakeOutLoan(*game, 1200000, false));
    ASSERT_EQ(game->LoanCount, 1);
    const LoanRecord& loan = game->Loans[1];
    EXPECT_DOUBLE_EQ(loan.ProcessingFee, 60000);
    EXPECT_DOUBLE_EQ(loan.Balance, 1200000);
    EXPECT_EQ(loan.MonthlyPrincipal.Kind(), TaggedKind::Float64);
    EXPECT_DOUBLE_EQ(loan.MonthlyPrincipal.ToDouble(), 100000);
    // The rate is summed in double and stored as float, so the expected value is built the same
    // way.
    EXPECT_EQ(loan.Rate, static_cast<float>(static_cast<double>(0.05f) + 0.03));
    EXPECT_NEAR(loan.MonthlyInterest, 8000, 0.01);
    EXPECT_NEAR(loan.PaymentDue, 108000, 0.01);
    EXPECT_EQ(loan.MonthTaken, 5);
    EXPECT_EQ(loan.MaturityMonth, 18);
    EXPECT_EQ(game->TotalDebt[5], 1200000.0);
    EXPECT_EQ(game->SelectedLoan, 1);
    EXPECT_DOUBLE_EQ(game->Cash[5], 1000000);                    // paid out by the next turn
    ExpectRefused(*game, [&] { return PayLoan(*game, 1, 0); });  // not in the month it was taken

    // AAA: 0.75 x 4,000,000 less the debt of 1,200,000 leaves 1,800,000.
    ExpectRefused(*game, [&] { return TakeOutLoan(*game, 1800001, true); });
    // An amount of 0.5 is refused as well.
    ExpectRefused(*game, [&] { return TakeOutLoan(*game, 0.5, true); });
    EXPECT_TRUE(TakeOutLoan(*game, 1800000, true));
    // An AAA loan keeps the base rate, without the 0.03 added.
    EXPECT_EQ(game->Loans[2].Rate, 0.05f);
    EXPECT_EQ(game->SelectedLoan, 2);

    auto paying = BuildGame("cash 300000\nloan balance=600000 rate=0.1 principal=50000 taken=1 maturity=14");
    ExpectRefused(*paying, [&] { return PayLoan(*paying, 1, 600001); });
    ExpectRefused(*paying, [&] { return PayLoan(*paying, 1, 300001); });  // more than the cash
    EXPECT_TRUE(PayLoan(*paying, 1, 200000));
    // The remaining 400,000 is spread over the 13 months from month 1 to maturity in month 14.
    EXPECT_DOUBLE_EQ(paying->Loans[1].Balance, 400000);
    EXPECT_DOUBLE_EQ(paying->Loans[1].MonthlyPrincipal.ToDouble(), 400000.0 / 13);
    EXPECT_DOUBLE_EQ(paying->Cash[1], 100000);
    EXPECT_DOUBLE_EQ(paying->TotalDebt[1], 400000);
    // With negative cash, even a payment of zero is refused.
    paying->Cash[1] = -1;
    ExpectRefused(*paying, [&] { return PayLoan(*paying, 1, 0); });

    auto rated = BuildGame("rating 1\nnet-worth 4000000");
    // With a rating of 1, a loan is refused even against a net worth of 4,000,000.
    ExpectRefused(*rated, [&] { return TakeOutLoan(*rated, 1000, false); });
}

// For three seeds, the automatic player plays every month up to kLastMonth. After each month's
// orders, cash must not be negative and no plot may keep a survey, purchase, drilling or sale
// mark, which the turn would otherwise act on as the plot tests show.
TEST(ScriptedPlayer, NeverOverspendsAndLeavesNoMark) {
    for (uint64_t seed : {3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        HeadlessGame game(seed);
        TurnHost host;
        while (game.Game->CurrentMonth < kLastMonth) {
            const int m = game.Game->CurrentMonth;
            // The checks run after the player's orders but before the turn, when every order has
            // already been paid from cash.
            game.Player.PlayMonth(*game.Game);
            ASSERT_GE(game.Game->Cash[m], 0.0) << "month " << m;
            for (int c = 1; c <= kCountyCount; ++c) {
                const CountyRecord& county = game.Game->Counties[c];
                for (int p = 1; p <= county.NumPlots; ++p) {
                    ASSERT_NE(county.SurveyState[p], SurveyStateCode::SurveyMarked);
                    ASSERT_NE(county.OwnState[p], OwnStateCode::PurchaseMarked);
                    ASSERT_NE(county.DrillOrder[p], DrillOrderCode::DrillMarked);
                    ASSERT_NE(county.SaleState[p], SaleStateCode::SaleMarked);
                }
            }
            ASSERT_EQ(AdvanceTurn(*game.Game, game.Random, host), TurnOutcome::Advanced);
        }
    }
}

}  // namespace
}  // namespace gusherton
