// Crude imports and exports: what they refuse, and what they book.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "orders/crude.h"
#include "orders/support_orders.h"
#include "support/game_builder.h"

namespace gusherton::testing {
namespace {

using namespace orders;

TEST(Crude, ImportAndExport) {
    auto game = BuildGame("cash 100\ncrude-prices import=0.3\ncrude 500:int32\ndemand 300.5");
    // At 0.3 a gallon, 100 buys 333 gallons for 99.90. 334 gallons would cost 100.20.
    ExpectRefused(*game, [&] { return ImportCrude(*game, 334); });
    ExpectRefused(*game, [&] { return ImportCrude(*game, -5); });
    EXPECT_TRUE(ImportCrude(*game, 333));
    EXPECT_NEAR(game->Cash[1], 0.10, 1e-9);
    EXPECT_EQ(game->CrudeMarket[1].CrudeImported, 333);
    EXPECT_EQ(game->CrudeInStock[1], 500);  // delivered by the next turn

    // The demand is 300.5, so 301 is too much.
    ExpectRefused(*game, [&] { return ExportCrude(*game, 301); });  // beyond the demand
    ExpectRefused(*game, [&] { return ExportCrude(*game, -1); });
    EXPECT_TRUE(ExportCrude(*game, 200));
    // Two exports of 200 total 400, above the demand of 300.5, so demand limits each order rather
    // than their sum.
    EXPECT_TRUE(ExportCrude(*game, 200));
    // Only 100 gallons of the 500 in stock are left.
    ExpectRefused(*game, [&] { return ExportCrude(*game, 101); });  // 100 left
    EXPECT_EQ(game->CrudeInStock[1], 100);
    EXPECT_EQ(game->CrudeMarket[1].CrudeExported, 400);
}

TEST(Crude, RefusesAmountsThePromptCannotGive) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each amount gets a fresh game, and every one is refused both ways.
    for (double gallons : {0.5, -0.5, nan, inf, -inf}) {
        SCOPED_TRACE(gallons);
        auto game = BuildGame("cash 1000000\ncrude 500.75:float64\ndemand 1000000");
        ExpectRefused(*game, [&] { return ImportCrude(*game, gallons); });
        ExpectRefused(*game, [&] { return ExportCrude(*game, gallons); });
    }
    // The whole gallons of the stock can leave, not its fraction.
    auto partial = BuildGame("crude 500.75:float64\ndemand 1000000");
    ExpectRefused(*partial, [&] { return ExportCrude(*partial, 501); });
    EXPECT_TRUE(ExportCrude(*partial, 500));
}

// An import is refused beyond Fix(cash / import price) with the money message, and only then below 0
// with the negative one, at any price. An import price of 0 has no quotient: its maximum is 0.
TEST(Crude, ImportChecksInTheirOrderAtAnyPrice) {
    // The money check comes first. With cash of -100, Fix(-333.3) = -333, so even 0 gallons gives
    // the money message. With a price of -0.5 and cash of 100, the maximum is Fix(-200) = -200: 0
    // fails on money, while -200 passes it and fails as negative. With cash of -100 at -0.5, 200
    // gallons cost -100 and bring the cash to 0.
    const std::string money = "You do not have enough money to import that much crude!";
    const std::string negative = "You cannot import a negative amount of crude!";
    const struct {
        const char* Game;
        double Gallons;
        std::string Refusal;  // "" placed
        double CashAfter;
    } cases[] = {
        {"cash 100\ncrude-prices import=0.3", 333, "", 0.1},
        {"cash 100\ncrude-prices import=0.3", 334, money, 100},
        {"cash 100\ncrude-prices import=0.3", -5, negative, 100},
        {"cash -100\ncrude-prices import=0.3", 0, money, -100},
        {"cash 1000000\ncrude-prices import=0", 0, "", 1000000},
        {"cash 1000000\ncrude-prices import=0", 1, money, 1000000},
        {"cash 1000000\ncrude-prices import=0", -5, negative, 1000000},
        {"cash 100\ncrude-prices import=-0.5", 0, money, 100},  // Fix(-200)
        {"cash 100\ncrude-prices import=-0.5", -200, negative, 100},
        {"cash -100\ncrude-prices import=-0.5", 200, "", 0},  // Fix(200)
        {"cash -100\ncrude-prices import=-0.5", 201, money, -100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Game) + " / " + std::to_string(c.Gallons));
        auto game = BuildGame(c.Game);
        const PlacedOrder placed = Place(*game, [&] { return ImportCrude(*game, c.Gallons); });
        EXPECT_EQ(bool(placed.Result), c.Refusal.empty());
        EXPECT_EQ(placed.Result.Message, c.Refusal);
        EXPECT_NEAR(game->Cash[1], c.CashAfter, 1e-9);
        // A refusal must leave every field as it was.
        if (!c.Refusal.empty()) { EXPECT_EQ(placed.Changed, std::vector<std::string>{}); }
    }
}

// The quotient keeps its fraction (the crude screen rounds it, the maximum truncates it towards 0);
// a price of 0 gives none, and a maximum of 0 in 16 bits.
TEST(Crude, ImportQuotientAndTheMaximumMadeOfIt) {
    // 370.38 / 0.3 is about 1234.6, so the maximum is 1234. -100 / 0.3 is about -333.3, which
    // truncates toward zero to -333.
    const struct {
        const char* Game;
        std::optional<double> Quotient;
        double Maximum;
    } cases[] = {
        {"cash 370.38\ncrude-prices import=0.3", 370.38 / 0.3, 1234},
        {"cash -100\ncrude-prices import=0.3", -100 / 0.3, -333},
        {"cash 100\ncrude-prices import=-0.5", -200, -200},
        {"cash 1000000\ncrude-prices import=0", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Game);
        auto game = BuildGame(c.Game);
        EXPECT_EQ(ImportQuotient(*game), c.Quotient);
        EXPECT_EQ(ImportMaximum(*game).ToDouble(), c.Maximum);
    }
    // With no quotient, the maximum is 0 tagged Int16.
    EXPECT_EQ(ImportMaximum(*BuildGame("crude-prices import=0")).Kind(), TaggedKind::Int16);
}

TEST(Crude, BookingsTouchOnlyTheirFields) {
    auto game = BuildGame("cash 1000\ncrude-prices import=0.25\ncrude 800:int16\ndemand 5000");
    // 1000 at 0.25 buys exactly 4000 gallons, which brings the cash to 0.
    const auto import = Place(*game, [&] { return ImportCrude(*game, 4000); });
    EXPECT_TRUE(import.Result);
    EXPECT_EQ(import.Result.Message, "");
    EXPECT_EQ(import.Changed, (std::vector<std::string>{"month 1: Cash", "month 1: CrudeImported"}));
    EXPECT_EQ(game->Cash[1], 0);
    // The amount imported is compared by tag as well as value, against a TaggedNumber made from a
    // double.
    EXPECT_TRUE(SameTagged(game->CrudeMarket[1].CrudeImported, TaggedNumber(4000.0)));

    const auto exported = Place(*game, [&] { return ExportCrude(*game, 300); });
    EXPECT_TRUE(exported.Result);
    EXPECT_EQ(exported.Changed, (std::vector<std::string>{"month 1: CrudeInStock", "month 1: CrudeExported"}));
    // Stock entered as int16 800 becomes a TaggedNumber of 500 made from a double once 300 leave.
    EXPECT_TRUE(SameTagged(game->CrudeInStock[1], TaggedNumber(500.0)));
    EXPECT_TRUE(SameTagged(game->CrudeMarket[1].CrudeExported, TaggedNumber(300.0)));
}

}  // namespace
}  // namespace gusherton::testing
