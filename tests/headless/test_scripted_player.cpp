// The scripted player: whatever it orders, it never overspends and leaves nothing marked.

#include <gtest/gtest.h>

#include "headless/headless_game.h"
#include "orders/crude.h"

namespace gusherton {
namespace {

using headless::HeadlessGame;

TEST(ScriptedPlayer, NeverOverspendsAndLeavesNoMark) {
    for (uint64_t seed : {3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        HeadlessGame game(seed);
        TurnHost host;
        while (game.Game->CurrentMonth < kLastMonth) {
            const int m = game.Game->CurrentMonth;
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

// The player orders crude by the import and export rows' own maxima, never by sums of its own: where
// those would part (an edited save with a negative import price, which the import row divides by as
// it does by any other), it imports what the row offers.
TEST(ScriptedPlayer, OrdersCrudeByTheRowsMaxima) {
    double imported = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        HeadlessGame game(seed);
        GameState& g = *game.Game;
        const int m = g.CurrentMonth;
        g.Cash[m] = -100;
        g.CrudeMarket[m].ImportPrice = -0.5;  // the cash pays for Fix(-100 / -0.5) = 200 gallons
        g.StorageAvailable[m] = TaggedNumber(1.0e9);
        ASSERT_EQ(orders::ImportMaximum(g).ToDouble(), 200.0);
        game.Player.PlayMonth(g);
        const double gallons = g.CrudeMarket[m].CrudeImported.ToDouble();
        EXPECT_LE(gallons, 200.0);
        imported += gallons;
    }
    EXPECT_GT(imported, 0.0);
}

}  // namespace
}  // namespace gusherton
