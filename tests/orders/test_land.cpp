// Land orders, one plot at a time: what they refuse, and what they book.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "landplot/landplot.h"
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
