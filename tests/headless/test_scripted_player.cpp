// The scripted player: whatever it orders, it never overspends and leaves nothing marked.

#include <gtest/gtest.h>

#include "headless/headless_game.h"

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

}  // namespace
}  // namespace gusherton
