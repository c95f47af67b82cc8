// Land orders, one plot at a time: what they refuse, and what they book.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "landplot/landplot.h"
#include "numeric/text_parse.h"
#include "orders/land.h"
#include "orders/support_orders.h"
#include "support/game_builder.h"

namespace gusherton::testing {
namespace {

using namespace orders;

TEST(Land, OneOrderAtATime) {
    auto game = BuildGame(
        "cash 1000000\nplot 2 1 land=50000\nplot 2 2 survey=done land=50000\n"
        "plot 3 1 own=owned survey=done cost=10000");
    const double surveyCost = CalculateArea(1, game->Counties[2]) * 15.0;
    EXPECT_TRUE(SurveyPlot(*game, 2, 1));
    EXPECT_EQ(game->Counties[2].SurveyState[1], SurveyStateCode::SurveyOrdered);
    EXPECT_DOUBLE_EQ(game->Cash[1], 1000000 - surveyCost);
    ExpectRefused(*game, [&] { return SurveyPlot(*game, 2, 1); });
    ExpectRefused(*game, [&] { return PurchasePlot(*game, 2, 1); });  // not yet surveyed
    EXPECT_TRUE(PurchasePlot(*game, 2, 2));
    EXPECT_EQ(game->Counties[2].OwnState[2], OwnStateCode::PurchaseOrdered);
    ExpectRefused(*game, [&] { return DrillWells(*game, 2, 2, 1); });  // owned only from the next turn

    EXPECT_TRUE(DrillWells(*game, 3, 1, 2));
    EXPECT_TRUE(DrillWells(*game, 3, 1, 3));  // a second order adds to the first
    EXPECT_EQ(game->Counties[3].DrillOrder[1], 5);
    ExpectRefused(*game, [&] { return DrillWells(*game, 3, 1, 2.5); });
    ExpectRefused(*game, [&] { return DrillWells(*game, 3, 1, -1); });
    ExpectRefused(*game, [&] { return DrillWells(*game, 3, 1, 1000); });  // 10,000,000 dollars

    EXPECT_TRUE(SellPlot(*game, 3, 1));
    EXPECT_EQ(game->Counties[3].SaleState[1], SaleStateCode::FindingBuyer);
    ExpectRefused(*game, [&] { return SellPlot(*game, 3, 1); });
    ExpectRefused(*game, [&] { return SellPlot(*game, 2, 1); });  // not owned
    ExpectRefused(*game, [&] { return SurveyPlot(*game, 7, 1); });
    ExpectRefused(*game, [&] { return SurveyPlot(*game, 1, 3); });  // past NumPlots
}

TEST(Land, RefusesPlotsInTheWrongState) {
    const struct {
        const char* plot;
        bool survey, purchase, drill, sell;
    } cases[] = {
        {"plot 1 1", true, false, false, false},
        {"plot 1 1 survey=ordered", false, false, false, false},
        {"plot 1 1 survey=done", false, true, false, false},
        {"plot 1 1 survey=done sale=sold", false, false, false, false},
        {"plot 1 1 survey=done own=ordered", false, false, false, false},
        {"plot 1 1 survey=done own=owned", false, false, true, true},
        {"plot 1 1 survey=done own=owned sale=finding", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plot);
        const std::string text = std::string("cash 1000000\n") + c.plot;
        auto game = BuildGame(text);
        const auto expect = [&](bool placed, auto order) {
            if (placed) {
                auto copy = BuildGame(text);
                EXPECT_TRUE(order(*copy));
            } else {
                ExpectRefused(*game, [&] { return order(*game); });
            }
        };
        expect(c.survey, [](GameState& g) { return SurveyPlot(g, 1, 1); });
        expect(c.purchase, [](GameState& g) { return PurchasePlot(g, 1, 1); });
        expect(c.drill, [](GameState& g) { return DrillWells(g, 1, 1, 1); });
        expect(c.sell, [](GameState& g) { return SellPlot(g, 1, 1); });
    }
}

TEST(Land, RefusesWhatTheCashOrTheDrillingOrderCannotHold) {
    auto game = BuildGame("cash 49999\nplot 1 1 survey=done land=50000\nplot 1 2 own=owned cost=0 drill=2147483640");
    ExpectRefused(*game, [&] { return PurchasePlot(*game, 1, 1); });       // a dollar short
    ExpectRefused(*game, [&] { return DrillWells(*game, 1, 2, 8); });      // the order passes 32 bits
    ExpectRefused(*game, [&] { return DrillWells(*game, 1, 2, 1e300); });  // wells that cost nothing, no end of them
    EXPECT_TRUE(DrillWells(*game, 1, 2, 7));
    EXPECT_EQ(game->Counties[1].DrillOrder[2], std::numeric_limits<int32_t>::max());
}

TEST(Land, BookingsTouchOnlyTheirFields) {
    auto game = BuildGame("cash 1000000\nplot 4 1\nplot 4 2 survey=done land=40000\nplot 5 1 own=owned cost=10000");
    const auto survey = Place(*game, [&] { return SurveyPlot(*game, 4, 1); });
    EXPECT_TRUE(survey.Result);
    EXPECT_EQ(survey.Changed, (std::vector<std::string>{"Counties[4].SurveyState[1]", "month 1: Cash"}));
    const auto purchase = Place(*game, [&] { return PurchasePlot(*game, 4, 2); });
    EXPECT_EQ(purchase.Changed, (std::vector<std::string>{"Counties[4].OwnState[2]", "month 1: Cash"}));
    const auto drill = Place(*game, [&] { return DrillWells(*game, 5, 1, 3); });
    EXPECT_EQ(drill.Changed, (std::vector<std::string>{"Counties[5].DrillOrder[1]", "month 1: Cash"}));
    const auto sale = Place(*game, [&] { return SellPlot(*game, 5, 1); });
    EXPECT_EQ(sale.Changed, (std::vector<std::string>{"Counties[5].SaleState[1]"}));
}

}  // namespace
}  // namespace gusherton::testing

// --- The land-plot screen's rules: one plot, marked plots, clicks, sweeps and Cancel ----------------

namespace gusherton::testing {
namespace {

using namespace orders;

// The running totals, as the land-plot screen holds them.
using Totals = MarkedTotals;

// Gives plot `plot` of county `county` `blocks` blocks of the map (2.5 acres each), from the top left.
void GiveBlocks(GameState& game, int county, int plot, int blocks, int from = 0) {
    for (int i = from; i < from + blocks; ++i)
        game.Counties[county].BlockAt(i % kMapWidth, i / kMapWidth) = static_cast<int16_t>(plot);
}

// Plot 1 of county 1 is 200 acres: a single survey costs 3,000 dollars, a marked one 20,000.
std::unique_ptr<GameState> Game(const std::string& lines) {
    auto game = BuildGame(lines);
    GiveBlocks(*game, 1, 1, 80);
    return game;
}

TEST(LandSingleMode, EachCheckInItsOrderWithItsMessage) {
    static const std::string kEndless = "1" + std::string(400, '0');  // reads as infinity
    static const std::string kMinusEndless = "-" + kEndless;
    const struct {
        const char* lines;
        int16_t operation;
        const char* wells;
        std::string_view message;  // empty: placed
    } cases[] = {
        // Survey: already surveyed (ordered, marked, done), then the money.
        {"cash 3000\nplot 1 1", PlotOperationCode::Survey, "", ""},
        {"cash 2999\nplot 1 1", PlotOperationCode::Survey, "", kNotEnoughMoney},
        {"cash 0\nplot 1 1 survey=ordered", PlotOperationCode::Survey, "", kAlreadySurveyed},
        {"cash 1e9\nplot 1 1 survey=marked", PlotOperationCode::Survey, "", kAlreadySurveyed},
        {"cash 1e9\nplot 1 1 survey=done", PlotOperationCode::Survey, "", kAlreadySurveyed},
        // Purchase: sold, owned, money, surveyed, in that order.
        {"cash 50000\nplot 1 1 survey=done land=50000", PlotOperationCode::Purchase, "", ""},
        {"cash 0\nplot 1 1 survey=done own=owned sale=finding", PlotOperationCode::Purchase, "", kPlotHasBeenSold},
        {"cash 0\nplot 1 1 survey=done sale=sold", PlotOperationCode::Purchase, "", kPlotHasBeenSold},
        {"cash 0\nplot 1 1 survey=done own=ordered", PlotOperationCode::Purchase, "", kAlreadyOwned},
        {"cash 1e9\nplot 1 1 survey=done own=marked", PlotOperationCode::Purchase, "", kAlreadyOwned},
        {"cash 49999\nplot 1 1 land=50000", PlotOperationCode::Purchase, "", kNotEnoughMoney},
        {"cash 50000\nplot 1 1 land=50000", PlotOperationCode::Purchase, "", kNotYetSurveyed},
        {"cash 50000\nplot 1 1 survey=ordered land=50000", PlotOperationCode::Purchase, "", kNotYetSurveyed},
        // Drilling: money (a cost equal to the cash passes), negative, fraction, ownership.
        {"cash 30000\nplot 1 1 own=owned cost=10000", PlotOperationCode::DrillWells, "3", ""},
        {"cash 29999\nplot 1 1 own=owned cost=10000", PlotOperationCode::DrillWells, "3", kNotEnoughMoney},
        {"cash 0\nplot 1 1 own=owned cost=10000", PlotOperationCode::DrillWells, "-1", kLessThanZeroWells},
        {"cash 24999\nplot 1 1 own=owned cost=10000", PlotOperationCode::DrillWells, "2.5", kNotEnoughMoney},
        {"cash 25000\nplot 1 1 own=owned cost=10000", PlotOperationCode::DrillWells, "2.5", kFractionOfAWell},
        {"cash 1e9\nplot 1 1 cost=10000", PlotOperationCode::DrillWells, "-1", kLessThanZeroWells},
        {"cash 1e9\nplot 1 1 cost=10000", PlotOperationCode::DrillWells, "1", kNotYourPlot},
        {"cash 1e9\nplot 1 1 own=ordered cost=10000", PlotOperationCode::DrillWells, "1", kNotYourPlot},
        {"cash 1e9\nplot 1 1 own=owned sale=finding cost=10000", PlotOperationCode::DrillWells, "1", kNotYourPlot},
        {"cash 1e9\nplot 1 1 own=owned cost=0", PlotOperationCode::DrillWells, "9999999999", kNotEnoughMoney},
        {"cash 1e9\nplot 1 1 own=owned cost=0 drill=2147483640", PlotOperationCode::DrillWells, "8", kNotEnoughMoney},
        {"cash 1e9\nplot 1 1 own=owned cost=0", PlotOperationCode::DrillWells, kEndless.c_str(), kNotEnoughMoney},
        // A negative count, however large, passes the money check and is refused as negative.
        {"cash 1e9\nplot 1 1 own=owned cost=0", PlotOperationCode::DrillWells, kMinusEndless.c_str(),
         kLessThanZeroWells},
        {"cash 0\nplot 1 1 own=owned cost=10000", PlotOperationCode::DrillWells, kMinusEndless.c_str(),
         kLessThanZeroWells},
        {"cash 0\nplot 1 1 own=owned cost=10000", PlotOperationCode::DrillWells, "-9999999999", kLessThanZeroWells},
        {"cash 0\nplot 1 1 own=owned cost=10000", PlotOperationCode::DrillWells, "", ""},  // 0 wells: no order
        // Sale: already sold (under sale, sold, marked), not owned.
        {"cash 0\nplot 1 1 survey=done own=owned", PlotOperationCode::Sell, "", ""},
        {"cash 0\nplot 1 1 survey=done own=owned sale=finding", PlotOperationCode::Sell, "", kAlreadySold},
        {"cash 0\nplot 1 1 survey=done own=owned sale=selling", PlotOperationCode::Sell, "", kAlreadySold},
        {"cash 0\nplot 1 1 survey=done own=owned sale=marked", PlotOperationCode::Sell, "", kAlreadySold},
        {"cash 0\nplot 1 1 survey=done sale=sold", PlotOperationCode::Sell, "", kAlreadySold},
        {"cash 0\nplot 1 1 survey=done own=ordered", PlotOperationCode::Sell, "", kNotYourPlot},
        {"cash 0\nplot 1 1 survey=done", PlotOperationCode::Sell, "", kNotYourPlot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lines) + " / " + std::to_string(c.operation) + " / " + c.wells);
        auto game = Game(c.lines);
        Totals totals;
        if (c.message.empty()) {
            const auto placed = Place(*game, [&] {
                return ConfirmLandOperation(*game, 1, 1, c.operation, SelectionModeCode::Single, c.wells, totals)
                    .Result;
            });
            EXPECT_TRUE(placed.Result);
        } else {
            ExpectRefused(*game, [&] {
                const LandConfirmation ok =
                    ConfirmLandOperation(*game, 1, 1, c.operation, SelectionModeCode::Single, c.wells, totals);
                EXPECT_EQ(ok.Result.Message, c.message);
                EXPECT_EQ(RefusalMessage(ok.Refusal), c.message);
                return ok.Result;
            });
        }
    }
}

// Every refusal shows the player its own text, exactly as written here.
TEST(LandRefusals, EachCodeHasItsMessage) {
    const struct {
        LandRefusal refusal;
        std::string_view message;
    } cases[] = {
        {LandRefusal::None, ""},
        {LandRefusal::NoSuchPlot, ""},
        {LandRefusal::AlreadySurveyed, "Plot is already surveyed!"},
        {LandRefusal::NotEnoughMoney, "You do not have enough money!"},
        {LandRefusal::PlotHasBeenSold, "Plot has been sold!"},
        {LandRefusal::AlreadyOwned, "Plot is already owned!"},
        {LandRefusal::NotYetSurveyed, "Plot is not yet surveyed!"},
        {LandRefusal::LessThanZeroWells, "You cannot drill less than 0 wells!"},
        {LandRefusal::FractionOfAWell, "You cannot drill a fraction of a well!"},
        {LandRefusal::NotYourPlot, "You do not own that plot!"},
        {LandRefusal::AlreadySold, "Plot is already sold!"},
        {LandRefusal::AlreadyPurchased, "Plot is already purchased!"},
        {LandRefusal::CannotBeSold, "Plot cannot be sold!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.refusal));
        EXPECT_EQ(RefusalMessage(c.refusal), c.message);
    }
}

TEST(LandSingleMode, BooksTheOrderAndPaysAtOnce) {
    auto game =
        Game("cash 1000000\nplot 1 1\nplot 1 2 survey=done land=40000\nplot 2 1 own=owned cost=10000 drill=marked");
    Totals totals{5, 6, 7};
    EXPECT_TRUE(ConfirmLandOperation(*game, 1, 1, PlotOperationCode::Survey, 0, "", totals).Result);
    EXPECT_EQ(game->Counties[1].SurveyState[1], SurveyStateCode::SurveyOrdered);
    EXPECT_DOUBLE_EQ(game->Cash[1], 1000000 - 3000);
    EXPECT_EQ(totals.SurveyCost, 0);  // any OK zeroes the three totals
    EXPECT_EQ(totals.PurchaseCost, 0);
    EXPECT_EQ(totals.SaleValue, 0);
    EXPECT_TRUE(ConfirmLandOperation(*game, 1, 2, PlotOperationCode::Purchase, 0, "", totals).Result);
    EXPECT_EQ(game->Counties[1].OwnState[2], OwnStateCode::PurchaseOrdered);
    EXPECT_DOUBLE_EQ(game->Cash[1], 1000000 - 3000 - 40000);
    // On a plot still marked for drilling the mark is no order: max(-1, 0) + 2 wells, twice adds up.
    EXPECT_TRUE(ConfirmLandOperation(*game, 2, 1, PlotOperationCode::DrillWells, 0, " 2 wells", totals).Result);
    EXPECT_EQ(game->Counties[2].DrillOrder[1], 2);
    EXPECT_TRUE(ConfirmLandOperation(*game, 2, 1, PlotOperationCode::DrillWells, 0, "3", totals).Result);
    EXPECT_EQ(game->Counties[2].DrillOrder[1], 5);
    EXPECT_DOUBLE_EQ(game->Cash[1], 1000000 - 3000 - 40000 - 50000);
    EXPECT_TRUE(ConfirmLandOperation(*game, 2, 1, PlotOperationCode::Sell, 0, "", totals).Result);
    EXPECT_EQ(game->Counties[2].SaleState[1], SaleStateCode::FindingBuyer);
    EXPECT_DOUBLE_EQ(game->Cash[1], 1000000 - 3000 - 40000 - 50000);
    // With no operation open OK only zeroes the totals.
    totals = Totals{1, 2, 3};
    const auto none = Place(*game, [&] { return ConfirmLandOperation(*game, 2, 1, 0, 0, "", totals).Result; });
    EXPECT_TRUE(none.Result);
    EXPECT_TRUE(none.Changed.empty());
    EXPECT_EQ(totals.SurveyCost + totals.PurchaseCost, 0);
}

TEST(LandSingleMode, ARefusedDrillingOrderRefillsTheWellsBox) {
    const struct {
        const char* lines;
        const char* wells;
        std::optional<std::string> refill;
    } cases[] = {
        {"cash 25000\nplot 1 1 own=owned cost=10000", "3", "2"},             // money: what the cash pays for
        {"cash 25000\nplot 1 1 own=owned cost=10000", "-1", "2"},            // negative
        {"cash 25000\nplot 1 1 own=owned cost=10000", "1.5", "2"},           // fraction
        {"cash -5000\nplot 1 1 own=owned cost=10000", "1", "0"},             // never below 0
        {"cash 1e9\nplot 1 1 own=owned cost=0 drill=2147483647", "1", "0"},  // a free well: 0, not a division by 0
        {"cash 25000\nplot 1 1 cost=10000", "-1", "0"},                      // not drillable: 0
        {"cash 25000\nplot 1 1 own=owned sale=finding cost=10000", "3", "0"},
        {"cash 1e9\nplot 1 1 cost=10000", "1", std::nullopt},  // the ownership refusal leaves the box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lines) + " / " + c.wells);
        auto game = Game(c.lines);
        Totals totals;
        const LandConfirmation ok =
            ConfirmLandOperation(*game, 1, 1, PlotOperationCode::DrillWells, 0, c.wells, totals);
        EXPECT_FALSE(ok.Result);
        EXPECT_EQ(ok.WellsRefill, c.refill);
    }
}

// Plots 1..4 of county 1 at 200, 100, 50 and 25 acres.
std::unique_ptr<GameState> FourPlots(const std::string& lines) {
    auto game = BuildGame("plots 1 4\n" + lines);
    GiveBlocks(*game, 1, 1, 80);
    GiveBlocks(*game, 1, 2, 40, 80);
    GiveBlocks(*game, 1, 3, 20, 120);
    GiveBlocks(*game, 1, 4, 10, 140);
    return game;
}

TEST(LandClicks, RefusalsInOrderOutsideTheSingleModeOnly) {
    const struct {
        const char* plot;
        int16_t operation;
        std::string_view refusal;
    } cases[] = {
        {"plot 1 2", PlotOperationCode::Survey, ""},
        {"plot 1 2 survey=marked", PlotOperationCode::Survey, ""},
        {"plot 1 2 survey=ordered", PlotOperationCode::Survey, kAlreadySurveyed},
        {"plot 1 2 survey=done", PlotOperationCode::Survey, kAlreadySurveyed},
        {"plot 1 2", PlotOperationCode::Purchase, ""},  // unsurveyed: selected, not marked
        {"plot 1 2 survey=done own=marked", PlotOperationCode::Purchase, ""},
        {"plot 1 2 survey=done own=ordered", PlotOperationCode::Purchase, kAlreadyPurchased},
        {"plot 1 2 survey=done own=owned sale=finding", PlotOperationCode::Purchase, kAlreadyPurchased},
        {"plot 1 2 survey=done sale=sold", PlotOperationCode::Purchase, kPlotHasBeenSold},
        {"plot 1 2 survey=done sale=sold", PlotOperationCode::DrillWells, kPlotHasBeenSold},
        {"plot 1 2 survey=done", PlotOperationCode::DrillWells, kNotYourPlot},
        {"plot 1 2 survey=done own=ordered", PlotOperationCode::DrillWells, kNotYourPlot},
        {"plot 1 2 survey=done own=owned sale=finding", PlotOperationCode::DrillWells, ""},
        {"plot 1 2 survey=done own=owned", PlotOperationCode::Sell, ""},
        {"plot 1 2 survey=done own=owned sale=selling", PlotOperationCode::Sell, ""},
        {"plot 1 2 survey=done own=ordered", PlotOperationCode::Sell, kCannotBeSold},
        {"plot 1 2 survey=done sale=sold", PlotOperationCode::Sell, kCannotBeSold},
    };
    for (const auto& c : cases) {
        for (int16_t mode : {SelectionModeCode::Single, SelectionModeCode::Multiple, SelectionModeCode::All}) {
            SCOPED_TRACE(std::string(c.plot) + " / " + std::to_string(c.operation) + " / " + std::to_string(mode));
            auto game = FourPlots(c.plot);
            Totals totals;
            const auto before = std::make_unique<GameState>(*game);
            const PlotClick click = ClickPlot(*game, 1, 2, c.operation, mode, totals, 1);
            EXPECT_EQ(RefusalMessage(click.Refusal),
                      mode == SelectionModeCode::Single ? std::string_view() : c.refusal);
            if (mode != SelectionModeCode::Multiple || click.Refusal != LandRefusal::None) {
                EXPECT_EQ(AllDifferences(*before, *game), std::vector<std::string>{});
                EXPECT_FALSE(click.Total);
            }
        }
    }
}

TEST(LandClicks, TheMultipleModeMarksAndUnmarksWithItsTotals) {
    auto game = FourPlots(
        "plot 1 1\nplot 1 2 survey=done land=40000\nplot 1 3 survey=done own=owned cost=1000 reserves=500 "
        "initial=1000 full=30000 depleted=10000\nplot 1 4 survey=done own=owned sale=finding cost=7000");
    Totals totals;
    const auto click = [&](int plot, int16_t operation) {
        return ClickPlot(*game, 1, plot, operation, SelectionModeCode::Multiple, totals, 3).Total;
    };
    EXPECT_EQ(click(1, PlotOperationCode::Survey), "$20,000");
    EXPECT_EQ(game->Counties[1].SurveyState[1], SurveyStateCode::SurveyMarked);
    EXPECT_EQ(click(1, PlotOperationCode::Survey), "$0");  // twice: back where it was
    EXPECT_EQ(game->Counties[1].SurveyState[1], SurveyStateCode::NotSurveyed);
    EXPECT_EQ(click(1, PlotOperationCode::Survey), "$20,000");

    EXPECT_EQ(click(1, PlotOperationCode::Purchase), std::nullopt);  // not surveyed: only selected
    EXPECT_EQ(click(2, PlotOperationCode::Purchase), "$40,000");
    EXPECT_EQ(game->Counties[1].OwnState[2], OwnStateCode::PurchaseMarked);

    EXPECT_EQ(click(3, PlotOperationCode::DrillWells), "$3,000");  // 3 wells at 1,000
    EXPECT_EQ(game->Counties[1].DrillOrder[3], DrillOrderCode::DrillMarked);
    EXPECT_EQ(click(4, PlotOperationCode::DrillWells), std::nullopt);  // under sale: selected, not marked
    EXPECT_EQ(game->Counties[1].DrillOrder[4], DrillOrderCode::NoDrillOrder);

    // At what the sale pays, the bare-land value, whatever reserves the plot has left.
    EXPECT_EQ(click(3, PlotOperationCode::Sell), "$10,000");
    EXPECT_EQ(game->Counties[1].SaleState[3], SaleStateCode::SaleMarked);
    EXPECT_FLOAT_EQ(totals.SaleValue, 10000);
    EXPECT_EQ(click(4, PlotOperationCode::Sell), std::nullopt);

    // Every mark stays while another operation is open; Cancel takes all four kinds away.
    EXPECT_EQ(CountMarked(*game, 1, PlotOperationCode::Survey), 1);
    EXPECT_EQ(CountMarked(*game, 1, PlotOperationCode::Purchase), 1);
    EXPECT_EQ(CountMarked(*game, 1, PlotOperationCode::DrillWells), 1);
    EXPECT_EQ(CountMarked(*game, 1, PlotOperationCode::Sell), 1);
    ClearMarks(*game, 1, totals);
    auto fresh = FourPlots(
        "plot 1 1\nplot 1 2 survey=done land=40000\nplot 1 3 survey=done own=owned cost=1000 reserves=500 "
        "initial=1000 full=30000 depleted=10000\nplot 1 4 survey=done own=owned sale=finding cost=7000");
    EXPECT_EQ(AllDifferences(*fresh, *game), std::vector<std::string>{});
    EXPECT_EQ(totals.SurveyCost + totals.PurchaseCost, 0);
    EXPECT_EQ(totals.SaleValue, 0);
}

TEST(LandMarkedOrders, ChargeThePlotsMarkedNowNotTheRunningTotal) {
    auto game = FourPlots("cash 30000\nplot 1 1\nplot 1 2\nplot 1 3 survey=ordered");
    Totals totals;
    ClickPlot(*game, 1, 1, PlotOperationCode::Survey, SelectionModeCode::Multiple, totals, 0);
    ClickPlot(*game, 1, 2, PlotOperationCode::Survey, SelectionModeCode::Multiple, totals, 0);
    EXPECT_EQ(totals.SurveyCost, 30000);
    // An OK of another operation zeroes the totals and leaves the survey marks.
    EXPECT_TRUE(
        ConfirmLandOperation(*game, 1, 4, PlotOperationCode::Sell, SelectionModeCode::Multiple, "", totals).Result);
    EXPECT_EQ(totals.SurveyCost, 0);
    EXPECT_EQ(CountMarked(*game, 1, PlotOperationCode::Survey), 2);
    // The totals shown count the marks the plots carry: opening the survey again, choosing the
    // multiple mode, and a click taking one mark off show what the survey's OK would charge.
    SyncMarkedTotals(*game, 1, totals);
    EXPECT_EQ(totals.SurveyCost, 30000);
    totals.SurveyCost = 0;
    EXPECT_EQ(ChooseSelectionMode(*game, 1, 1, PlotOperationCode::Survey, SelectionModeCode::Multiple, totals, 0),
              "$30,000");
    totals.SurveyCost = 0;
    EXPECT_EQ(ClickPlot(*game, 1, 2, PlotOperationCode::Survey, SelectionModeCode::Multiple, totals, 0).Total,
              "$20,000");
    EXPECT_EQ(ClickPlot(*game, 1, 2, PlotOperationCode::Survey, SelectionModeCode::Multiple, totals, 0).Total,
              "$30,000");
    // The survey's OK still charges both plots.
    game->Cash[1] = 29999;
    ExpectRefused(*game, [&] {
        return ConfirmLandOperation(*game, 1, 1, PlotOperationCode::Survey, SelectionModeCode::Multiple, "", totals)
            .Result;
    });
    game->Cash[1] = 30000;  // equal to the cost: passes
    EXPECT_TRUE(
        ConfirmLandOperation(*game, 1, 1, PlotOperationCode::Survey, SelectionModeCode::Multiple, "", totals).Result);
    EXPECT_EQ(game->Counties[1].SurveyState[1], SurveyStateCode::SurveyOrdered);
    EXPECT_EQ(game->Counties[1].SurveyState[2], SurveyStateCode::SurveyOrdered);
    EXPECT_EQ(game->Cash[1], 0);
    // A new multiple survey in the same month starts from 0.
    EXPECT_EQ(ClickPlot(*game, 1, 4, PlotOperationCode::Survey, SelectionModeCode::Multiple, totals, 0).Total,
              "$2,500");

    auto buy = FourPlots(
        "cash 70000\nplot 1 1 survey=done land=30000 own=marked\nplot 1 2 survey=done land=40000 "
        "own=marked");
    Totals none;  // the running total says 0; the plots marked cost 70,000
    buy->Cash[1] = 69999;
    ExpectRefused(*buy, [&] {
        return ConfirmLandOperation(*buy, 1, 1, PlotOperationCode::Purchase, SelectionModeCode::All, "", none).Result;
    });
    buy->Cash[1] = 70000;
    const auto bought = Place(*buy, [&] {
        return ConfirmLandOperation(*buy, 1, 1, PlotOperationCode::Purchase, SelectionModeCode::All, "", none).Result;
    });
    EXPECT_TRUE(bought.Result);
    EXPECT_EQ(bought.Changed, (std::vector<std::string>{"Counties[1].OwnState[1]", "month 1: Cash"}));
    EXPECT_EQ(buy->Counties[1].OwnState[1], OwnStateCode::PurchaseOrdered);
    EXPECT_EQ(buy->Counties[1].OwnState[2], OwnStateCode::PurchaseOrdered);
    EXPECT_EQ(buy->Cash[1], 0);
}

TEST(LandMarkedOrders, DrillingChecksTheCountBeforeTheMoney) {
    const struct {
        const char* wells;
        double cash;
        std::string_view message;
        std::optional<std::string> refill;
    } cases[] = {
        {"-1", 1e9, kLessThanZeroWells, "50000"},  // 1e9 / (12,000 + 8,000)
        {"2.5", 0, kFractionOfAWell, "0"},
        {"3", 59999, kNotEnoughMoney, "2"},
        {"3", 60000, "", std::nullopt},
        {"3000000000", 1e9, kNotEnoughMoney, "50000"},
        {"0", 0, "", std::nullopt},  // 0 wells: the marked plots are left with no order
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wells);
        auto game = FourPlots(
            "plot 1 1 own=owned cost=12000 drill=marked\nplot 1 2 own=owned cost=8000 drill=marked\n"
            "plot 1 3 own=owned cost=1000 drill=4");
        game->Cash[1] = c.cash;
        Totals totals;
        const auto placed = Place(*game, [&] {
            const LandConfirmation ok = ConfirmLandOperation(*game, 1, 3, PlotOperationCode::DrillWells,
                                                             SelectionModeCode::Multiple, c.wells, totals);
            EXPECT_EQ(ok.WellsRefill, c.refill);
            return ok.Result;
        });
        EXPECT_EQ(placed.Result.Message, c.message);
        if (c.message.empty()) {
            const int32_t n = static_cast<int32_t>(LeadingNumber(c.wells));
            EXPECT_EQ(game->Counties[1].DrillOrder[1], n);
            EXPECT_EQ(game->Counties[1].DrillOrder[2], n);
            EXPECT_EQ(game->Counties[1].DrillOrder[3], 4);  // ordered before, not marked: untouched
            EXPECT_DOUBLE_EQ(game->Cash[1], c.cash - 20000.0 * n);
        } else {
            EXPECT_TRUE(placed.Changed.empty());
        }
    }
}

TEST(LandMarkedOrders, SalesHaveNoCheck) {
    auto game = FourPlots("plot 1 1 own=owned sale=marked\nplot 1 2 own=owned sale=marked\nplot 1 3 own=owned");
    Totals totals;
    const auto sold = Place(*game, [&] {
        return ConfirmLandOperation(*game, 1, 3, PlotOperationCode::Sell, SelectionModeCode::All, "", totals).Result;
    });
    EXPECT_TRUE(sold.Result);
    EXPECT_EQ(sold.Changed, (std::vector<std::string>{"Counties[1].SaleState[1]"}));  // the first plot that differs
    EXPECT_EQ(game->Counties[1].SaleState[1], SaleStateCode::FindingBuyer);
    EXPECT_EQ(game->Counties[1].SaleState[2], SaleStateCode::FindingBuyer);
    EXPECT_EQ(game->Counties[1].SaleState[3], SaleStateCode::NotForSale);
}

TEST(LandSweeps, TheAllModeMarksWhatCanTakeTheOrder) {
    const char* lines =
        "cash 1e9\nplot 1 1 survey=ordered\nplot 1 2 survey=marked\nplot 1 3\nplot 1 4 survey=done\n"
        "plot 2 1 survey=done land=1000\nplot 2 2 survey=done land=2000 sale=sold\nplot 2 3 survey=done land=4000 "
        "own=marked\nplot 2 4 land=8000\n"
        "plot 3 1 own=owned cost=100\nplot 3 2 own=owned cost=200 wells=2\nplot 3 3 own=owned cost=400 drill=5\n"
        "plot 3 4 own=owned sale=finding cost=800\nplot 3 5 own=owned cost=1600 drill=marked wells=1\n"
        "plot 4 1 own=owned depleted=100 full=900\nplot 4 2 own=owned sale=marked depleted=200\n"
        "plot 4 3 own=owned sale=finding depleted=400\nplot 4 4 depleted=800";
    auto game = FourPlots(lines);
    Totals totals;
    // Survey: the plots not surveyed nor ordered, at area x 100 (plots 2 and 3: 100 and 50 acres).
    EXPECT_EQ(ChooseSelectionMode(*game, 1, 1, PlotOperationCode::Survey, SelectionModeCode::All, totals, 0),
              "$15,000");
    EXPECT_EQ(game->Counties[1].SurveyState[1], SurveyStateCode::SurveyOrdered);
    EXPECT_EQ(game->Counties[1].SurveyState[3], SurveyStateCode::SurveyMarked);
    EXPECT_EQ(totals.SurveyCost, 15000);
    // Purchase: surveyed land not owned and never sold; a plot marked before counts too.
    EXPECT_EQ(ChooseSelectionMode(*game, 2, 1, PlotOperationCode::Purchase, SelectionModeCode::All, totals, 0),
              "$5,000");
    EXPECT_EQ(game->Counties[2].OwnState[1], OwnStateCode::PurchaseMarked);
    EXPECT_EQ(game->Counties[2].OwnState[2], OwnStateCode::NotOwned);
    EXPECT_EQ(game->Counties[2].OwnState[4], OwnStateCode::NotOwned);
    // Drilling: owned, not for sale, no wells, no order; a mark stays. 2 wells on plots 1 and 5.
    EXPECT_EQ(ChooseSelectionMode(*game, 3, 1, PlotOperationCode::DrillWells, SelectionModeCode::All, totals, 2),
              "$3,400");
    EXPECT_EQ(game->Counties[3].DrillOrder[1], DrillOrderCode::DrillMarked);
    EXPECT_EQ(game->Counties[3].DrillOrder[2], DrillOrderCode::NoDrillOrder);
    EXPECT_EQ(game->Counties[3].DrillOrder[3], 5);
    EXPECT_EQ(game->Counties[3].DrillOrder[4], DrillOrderCode::NoDrillOrder);
    // Sale: owned and not for sale, counted at the bare-land value with the plot marked before.
    EXPECT_EQ(ChooseSelectionMode(*game, 4, 3, PlotOperationCode::Sell, SelectionModeCode::All, totals, 0), "$300");
    EXPECT_EQ(game->Counties[4].SaleState[1], SaleStateCode::SaleMarked);
    EXPECT_EQ(game->Counties[4].SaleState[3], SaleStateCode::FindingBuyer);

    // The single mode takes the operation's marks away, and only those.
    EXPECT_EQ(ChooseSelectionMode(*game, 4, 4, PlotOperationCode::Sell, SelectionModeCode::Single, totals, 0),
              "$800");  // none marked now and plot 4 not for sale: its bare-land value
    EXPECT_EQ(CountMarked(*game, 4, PlotOperationCode::Sell), 0);
    EXPECT_EQ(totals.SaleValue, 0);
    EXPECT_EQ(CountMarked(*game, 3, PlotOperationCode::DrillWells), 2);
    ChooseSelectionMode(*game, 3, 1, PlotOperationCode::DrillWells, SelectionModeCode::Single, totals, 2);
    EXPECT_EQ(CountMarked(*game, 3, PlotOperationCode::DrillWells), 0);
}

// Whether plot 2 of county 1 carries the operation's mark.
bool MarksPlot2(const GameState& game, int16_t operation) {
    const CountyRecord& r = game.Counties[1];
    switch (operation) {
        case PlotOperationCode::Survey: return r.SurveyState[2] == SurveyStateCode::SurveyMarked;
        case PlotOperationCode::Purchase: return r.OwnState[2] == OwnStateCode::PurchaseMarked;
        case PlotOperationCode::DrillWells: return r.DrillOrder[2] == DrillOrderCode::DrillMarked;
        default: return r.SaleState[2] == SaleStateCode::SaleMarked;
    }
}

// On every plot state, the three ways of choosing a plot agree: the OK of one plot orders it (with
// cash to spare), the all mode marks it, and a click in the multiple mode marks it, or none does.
TEST(LandSweeps, TheOkOfOnePlotTheAllModeAndAClickAgreeOnEveryPlot) {
    const char* surveys[] = {"", " survey=ordered", " survey=done"};
    const char* owners[] = {"", " own=ordered", " own=owned"};
    const char* sales[] = {"", " sale=sold", " sale=finding", " sale=selling"};
    for (const int16_t operation : {PlotOperationCode::Survey, PlotOperationCode::Purchase,
                                    PlotOperationCode::DrillWells, PlotOperationCode::Sell}) {
        for (const char* survey : surveys) {
            for (const char* owner : owners) {
                for (const char* sale : sales) {
                    const std::string lines = std::string("cash 1e9\nplot 1 2") + survey + owner + sale;
                    SCOPED_TRACE(lines + " / " + std::to_string(operation));
                    auto single = FourPlots(lines);
                    Totals totals;
                    const bool ordered = static_cast<bool>(
                        ConfirmLandOperation(*single, 1, 2, operation, SelectionModeCode::Single, "1", totals).Result);
                    auto all = FourPlots(lines);
                    ChooseSelectionMode(*all, 1, 2, operation, SelectionModeCode::All, totals, 1);
                    auto click = FourPlots(lines);
                    ClickPlot(*click, 1, 2, operation, SelectionModeCode::Multiple, totals, 1);
                    EXPECT_EQ(MarksPlot2(*all, operation), ordered);
                    EXPECT_EQ(MarksPlot2(*click, operation), ordered);
                }
            }
        }
    }
}

TEST(LandSweeps, OneMarkedPlotShowsTheSelectedPlotsOwnPriceOnlyWhereNothingIsCharged) {
    // Exactly one plot can be surveyed (plot 4, 25 acres): the all mode's total is what its OK
    // charges, that plot at 25 x 100, not the selected plot 1's single price.
    auto game = FourPlots("plot 1 1 survey=done\nplot 1 2 survey=done\nplot 1 3 survey=done");
    Totals totals;
    EXPECT_EQ(ChooseSelectionMode(*game, 1, 1, PlotOperationCode::Survey, SelectionModeCode::All, totals, 0), "$2,500");
    EXPECT_EQ(totals.SurveyCost, 2500);
    // No plot marked and the selected plot not surveyed: its single price.
    auto none = FourPlots("plot 1 2 survey=done\nplot 1 3 survey=done\nplot 1 4 survey=done");
    EXPECT_EQ(ChooseSelectionMode(*none, 1, 1, PlotOperationCode::Survey, SelectionModeCode::Single, totals, 0),
              "$3,000");
    EXPECT_EQ(ChooseSelectionMode(*none, 1, 2, PlotOperationCode::Survey, SelectionModeCode::Single, totals, 0),
              std::nullopt);
    // Purchase alike: the one plot marked at its land value. A sale charges nothing: its one marked
    // plot shows the selected plot's bare-land value.
    auto buy = FourPlots("plot 1 1 land=7000\nplot 1 2 survey=done land=1234567");
    EXPECT_EQ(ChooseSelectionMode(*buy, 1, 1, PlotOperationCode::Purchase, SelectionModeCode::All, totals, 0),
              "$1,234,567");
    auto sell = FourPlots("plot 1 1 own=owned depleted=100\nplot 1 2 depleted=50000");
    EXPECT_EQ(ChooseSelectionMode(*sell, 1, 2, PlotOperationCode::Sell, SelectionModeCode::All, totals, 0), "$50,000");
}

// The total of one plot when its operation opens and after a click selects it in the single mode
// (3 wells typed): each operation asks about the plot's states in an order of its own, the opening
// and the click not always alike, then shows the plot's figure. Plot 1 is 200 acres.
TEST(LandTotals, OpeningAndSingleModeFigures) {
    const struct {
        const char* plot;  // plot 1 of county 1
        int16_t operation;
        const char* opening;
        const char* single;
    } cases[] = {
        {"", PlotOperationCode::Survey, "$3,000", "$3,000"},
        {"survey=done", PlotOperationCode::Survey, "$0", "$0"},
        {"survey=ordered", PlotOperationCode::Survey, "$0", "$0"},
        {"survey=marked", PlotOperationCode::Survey, "$0", "$0"},
        {"survey=done land=1234567", PlotOperationCode::Purchase, "$1,234,567", "$1,234,567"},
        {"land=1234567890", PlotOperationCode::Purchase, "$1,234,567,890", "$1,234,567,890"},
        {"survey=done own=owned", PlotOperationCode::Purchase, "$0", "$0"},
        {"survey=done sale=sold land=300", PlotOperationCode::Purchase, "Sold", "Sold"},
        // Owned land sold: the opening asks whether it is owned first, the click whether it is sold.
        {"own=owned sale=sold", PlotOperationCode::Purchase, "$0", "Sold"},
        // Bought or marked this month: priced on opening, $0 after a click.
        {"own=ordered land=5000", PlotOperationCode::Purchase, "$5,000", "$0"},
        {"own=marked land=5000", PlotOperationCode::Purchase, "$5,000", "$0"},
        {"survey=done own=owned cost=1500", PlotOperationCode::DrillWells, "$0", "$4,500"},
        {"cost=1500", PlotOperationCode::DrillWells, "$0", "$4,500"},  // not owned, priced all the same
        // A sale at what it pays, the bare-land value, with no reserves left or half of them.
        {"own=owned reserves=0 initial=0 depleted=2500.4 full=9000", PlotOperationCode::Sell, "$2,500", "$2,500"},
        {"own=owned reserves=1000 initial=2000 depleted=1000 full=3000", PlotOperationCode::Sell, "$1,000", "$1,000"},
        // Up for sale or marked: priced on opening, $0 after a click; sold: $0 in both.
        {"own=owned sale=finding reserves=1000 initial=2000 depleted=1000 full=3000", PlotOperationCode::Sell, "$1,000",
         "$0"},
        {"own=owned sale=marked reserves=1000 initial=2000 depleted=1000 full=3000", PlotOperationCode::Sell, "$1,000",
         "$0"},
        {"survey=done sale=sold land=300", PlotOperationCode::Sell, "$0", "$0"},
        {"", PlotOperationCode::None, "$0", "$0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plot) + " / " + std::to_string(c.operation));
        auto game = FourPlots(std::string("plot 1 1 ") + c.plot);
        EXPECT_EQ(OpeningTotal(*game, 1, 1, c.operation), c.opening);
        EXPECT_EQ(SingleModeTotal(*game, 1, 1, c.operation, 3), c.single);
    }
    // No such plot or county: $0 for every operation.
    auto game = FourPlots("plot 1 1 cost=1500\nplot 1 2 land=7000");
    for (int16_t operation : {PlotOperationCode::Survey, PlotOperationCode::Purchase, PlotOperationCode::DrillWells,
                              PlotOperationCode::Sell}) {
        for (const auto& [county, plot] : {std::pair{1, 0}, std::pair{1, 5}, std::pair{0, 1}, std::pair{7, 1}}) {
            SCOPED_TRACE(std::to_string(operation) + " / " + std::to_string(county) + " " + std::to_string(plot));
            EXPECT_EQ(OpeningTotal(*game, county, plot, operation), "$0");
            EXPECT_EQ(SingleModeTotal(*game, county, plot, operation, 3), "$0");
        }
    }
    EXPECT_EQ(DrillingTotal(*game, 1, 1, SelectionModeCode::Multiple, 3), "$0");  // nothing marked
}

// The captions the land-plot screen writes while an operation is open.
TEST(LandTotals, EachOperationsCaptions) {
    const struct {
        int16_t operation;
        std::string_view allMode;
        std::string_view total;
    } cases[] = {
        {PlotOperationCode::Survey, "All Unsurveyed Plots", "Total Cost:"},
        {PlotOperationCode::Purchase, "All Surveyed Plots", "Total Cost:"},
        {PlotOperationCode::DrillWells, "All Unimproved Plots", "Total Cost:"},
        {PlotOperationCode::Sell, "All Purchased Plots", "Total Price:"},
        {PlotOperationCode::None, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        EXPECT_EQ(AllModeCaption(c.operation), c.allMode);
        EXPECT_EQ(TotalCaption(c.operation), c.total);
    }
}

// The county the land-plot screen shows: opened on the survey map with plot 1 selected whatever was
// shown before; a map type and a plot chosen only among those there are.
TEST(LandCountyShown, OpeningChoosingAndSelecting) {
    auto game = BuildGame("plots 3 5");
    game->MapType = MapTypeCode::PumpingRateMap;
    game->CurrentCounty = 2;
    game->Counties[3].SelectedPlot = 4;
    EXPECT_TRUE(OpenCounty(*game, 3));
    EXPECT_EQ(game->CurrentCounty, 3);
    EXPECT_EQ(game->MapType, MapTypeCode::SurveyMap);
    EXPECT_EQ(game->Counties[3].SelectedPlot, 1);
    for (int county : {0, 7, -1}) {
        EXPECT_FALSE(OpenCounty(*game, county)) << county;
        EXPECT_EQ(game->CurrentCounty, 3) << county;
    }

    for (int type = MapTypeCode::CountyMap; type <= MapTypeCode::PumpingRateMap; ++type) {
        EXPECT_TRUE(ChooseMapType(*game, type));
        EXPECT_EQ(game->MapType, type);
    }
    for (int type : {0, 6}) {
        EXPECT_FALSE(ChooseMapType(*game, type)) << type;
        EXPECT_EQ(game->MapType, MapTypeCode::PumpingRateMap) << type;
    }

    EXPECT_TRUE(SelectPlot(*game, 3, 5));
    EXPECT_EQ(game->Counties[3].SelectedPlot, 5);
    for (const auto& [county, plot] : {std::pair{3, 6}, std::pair{3, 0}, std::pair{7, 1}}) {
        EXPECT_FALSE(SelectPlot(*game, county, plot)) << county << " " << plot;
        EXPECT_EQ(game->Counties[3].SelectedPlot, 5);
    }
}

}  // namespace
}  // namespace gusherton::testing
