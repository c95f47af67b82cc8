// The plot work of the turn: pumping, depletion, dry plots, land orders, drilling and sales.

#include <gtest/gtest.h>

#include <functional>

#include "support/game_builder.h"
#include "support/turn_harness.h"
#include "turn/advance_turn.h"
#include "turn/plots.h"

namespace gusherton {
namespace {

using testing::BuildGame;
using testing::QuietTurnDraws;
using testing::RecordingHost;
using testing::SameTagged;

// Keeps the game, the host and the draw count together, so one check can look at any of them after
// all turns are played.
struct Played {
    std::unique_ptr<GameState> Game;
    RecordingHost Host;  // every turn's calls
    size_t Draws = 0;    // draws over all turns
};

// Plays turns from the game the lines describe; turn t draws the quiet walks and then drilling[t].
Played Play(const std::string& lines, const std::vector<std::vector<float>>& drilling) {
    Played played;
    played.Game = BuildGame("tax-carry 1e15\n" + lines);  // no tax out of the cash these tests check
    for (const std::vector<float>& draws : drilling) {
        ScriptedRandomSource random = QuietTurnDraws(draws);
        // Each turn runs the full AdvanceTurn on the same game, so later turns see what earlier
        // ones left.
        EXPECT_EQ(AdvanceTurn(*played.Game, random, played.Host), TurnOutcome::Advanced);
        // Every scripted draw must be used. A leftover means fewer drilled wells drew than the
        // case planned for.
        EXPECT_EQ(random.Remaining(), 0u) << "drilling draws left over";
        played.Draws += random.DrawCount();
    }
    return played;
}

std::vector<std::string> Warnings(const GameState& game) {
    // The message arrays count from 1, so the copy starts at slot 1 and takes WarningCount
    // entries.
    return std::vector<std::string>(game.Warnings + 1, game.Warnings + 1 + game.WarningCount);
}

std::vector<std::string> VoiceMessages(const GameState& game) {
    return std::vector<std::string>(game.VoiceMessages + 1, game.VoiceMessages + 1 + game.VoiceMessageCount);
}

using Strings = std::vector<std::string>;

// Each case builds a game, plays one turn per entry of drilling, then checks the result. Drilling
// uses one draw per ordered well, in plot order. A well strikes only when its draw is strictly
// below the plot's strike chance. CrudeFromWells[7] holds the total over the counties, and a
// negative LandValue marks a plot whose sale is under way.
TEST(Plots, EdgeCases) {
    const struct {
        const char* name;
        const char* game;
        std::vector<std::vector<float>> drilling;  // one entry per turn played
        std::function<void(const GameState&, const RecordingHost&)> check;
    } cases[] = {
        {"wells that could pump more than the plot holds pump exactly what is left",
         "plot 1 1 own=owned wells=10 rate=1000 reserves=3000 initial=100000",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             // Ten wells at 1,000 gallons could pump 10,000, but only 3,000 remain. Exactly 3,000
             // is pumped and the reserves reach 0 with no warning; the dry report waits for the
             // next turn.
             EXPECT_EQ(g.Counties[1].ReservesRemaining[1], 0);
             EXPECT_TRUE(SameTagged(g.CrudeMarket[2].CrudeFromWells[1], TaggedNumber::FromInt32(3000)));
             EXPECT_TRUE(SameTagged(g.CrudeMarket[2].CrudeFromWells[7], TaggedNumber::FromInt32(3000)));
             // The starting 1,000,000 gallons of crude plus the 3,000 pumped.
             EXPECT_TRUE(SameTagged(g.CrudeInStock[2], TaggedNumber::FromInt32(1003000)));
             EXPECT_EQ(g.Counties[1].LandValue[1], 20000);  // the bare-land value, reserves gone
             EXPECT_EQ(g.WarningCount, 0);
         }},
        {"the next turn finds it dry, reports it and puts it up for sale",
         "plot 1 1 own=owned wells=10 rate=1000 reserves=3000 initial=100000",
         {{}, {}},
         [](const GameState& g, const RecordingHost&) {
             // On the second turn the dry check reports one warning naming plot 1-1 and one voice
             // message for the county, and it puts the plot on sale.
             EXPECT_EQ(Warnings(g), Strings{"Plot 1-1 in Ashford has been depleted."});
             EXPECT_EQ(VoiceMessages(g), Strings{"Plot in Ashford has been depleted."});
             // The month-2 history keeps FindingBuyer while the live record already shows Selling:
             // they differ by one step of the sale.
             EXPECT_EQ(g.CountyHistory[1][2].SaleState[1], SaleStateCode::FindingBuyer);
             EXPECT_EQ(g.Counties[1].SaleState[1], SaleStateCode::Selling);
             EXPECT_EQ(g.Counties[1].OwnState[1], OwnStateCode::Owned);
             // While the plot is being sold, its 20,000 bare-land value is stored negated; its
             // wells stay counted.
             EXPECT_EQ(g.Counties[1].LandValue[1], -20000);
             EXPECT_EQ(g.Counties[1].Wells[1], 10);
             // No money arrives yet: the sale pays only when it completes.
             EXPECT_EQ(g.Cash[3], g.Cash[2]);
         }},
        {"and the turn after that pays its bare-land value and gives it up",
         "plot 1 1 own=owned wells=10 rate=1000 reserves=3000 initial=100000",
         {{}, {}, {}},
         [](const GameState& g, const RecordingHost&) {
             EXPECT_EQ(g.WarningCount, 0);
             EXPECT_EQ(g.Counties[1].SaleState[1], SaleStateCode::Sold);
             EXPECT_EQ(g.Counties[1].OwnState[1], OwnStateCode::NotOwned);
             EXPECT_EQ(g.Counties[1].Wells[1], 10);
             EXPECT_EQ(g.Counties[1].LandValue[1], -20000);
             // The third turn completes the sale. The plot is no longer owned, and cash rises by
             // the 20,000 bare-land value.
             EXPECT_EQ(g.Cash[4], g.Cash[3] + 20000);
         }},
        {"a dry plot already finding a buyer is not reported again",
         "plot 1 1 own=owned wells=2 reserves=0 initial=1000 sale=finding",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             // The dry check skips a plot that is already in a sale state, so there is no second
             // report.
             EXPECT_EQ(g.WarningCount, 0);
             EXPECT_EQ(g.VoiceMessageCount, 0);
             EXPECT_EQ(g.Counties[1].SaleState[1], SaleStateCode::Selling);
         }},
        {"a dry plot already selling is not reported again",
         "plot 1 1 own=owned wells=2 reserves=0 initial=1000 sale=selling",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             EXPECT_EQ(g.WarningCount, 0);
             EXPECT_EQ(g.Counties[1].SaleState[1], SaleStateCode::Sold);
             // The sale completes in this turn: the starting 1,000,000 cash plus 20,000.
             EXPECT_EQ(g.Cash[2], 1000000.0 + 20000);
         }},
        {"an owned plot without wells is never reported dry",
         "plot 1 1 own=owned wells=0 reserves=0 initial=1000\nplot 1 2 own=owned wells=0",
         {{}, {}},
         [](const GameState& g, const RecordingHost&) {
             // Neither plot has wells, so even with no reserves neither is put up for sale over
             // two turns.
             EXPECT_EQ(g.WarningCount, 0);
             EXPECT_EQ(g.Counties[1].SaleState[1], SaleStateCode::NotForSale);
             EXPECT_EQ(g.Counties[1].SaleState[2], SaleStateCode::NotForSale);
         }},
        {"a plot not owned neither pumps nor runs dry",
         "plot 1 1 wells=5 reserves=0 initial=1000\nplot 1 2 wells=5 sale=sold",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             EXPECT_EQ(g.WarningCount, 0);
             // The unowned plot keeps its default 100,000 gallons, and the county total is an
             // int16 zero, since nothing is pumped.
             EXPECT_EQ(g.Counties[1].ReservesRemaining[2], 100000);
             EXPECT_TRUE(SameTagged(g.CrudeMarket[2].CrudeFromWells[7], TaggedNumber::FromInt16(0)));
         }},
        {"three dry plots of one county give three warnings and one voice message",
         "plots 2 5\nplot 2 1 own=owned wells=1 reserves=0 initial=1\nplot 2 3 own=owned wells=4 reserves=0 initial=1"
         "\nplot 2 5 own=owned wells=2 reserves=0 initial=1\nplot 4 2 own=owned wells=9 reserves=0 initial=1",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             // Each dry plot gets its own warning, numbered county-plot, in county and plot order.
             EXPECT_EQ(Warnings(g),
                       (Strings{"Plot 2-1 in Brambly has been depleted.", "Plot 2-3 in Brambly has been depleted.",
                                "Plot 2-5 in Brambly has been depleted.", "Plot 4-2 in Dunmore has been depleted."}));
             // Voice messages go one per county: Brambly's three dry plots give one message with
             // their count, and Dunmore's single plot gives the singular text.
             EXPECT_EQ(VoiceMessages(g),
                       (Strings{"3 plots in Brambly have been depleted.", "Plot in Dunmore has been depleted."}));
         }},
        {"a plot surveyed and bought in the same month has both states final",
         "plot 3 1 survey=ordered own=ordered",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             // Both orders complete in the same turn, while month 1's history still shows the
             // survey as ordered.
             EXPECT_EQ(g.Counties[3].SurveyState[1], SurveyStateCode::Surveyed);
             EXPECT_EQ(g.Counties[3].OwnState[1], OwnStateCode::Owned);
             EXPECT_EQ(g.CountyHistory[3][1].SurveyState[1], SurveyStateCode::SurveyOrdered);
         }},
        {"marks left on a plot are taken as orders, except the drilling and sale marks",
         "plot 3 1 survey=marked own=marked drill=marked sale=marked wells=1",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             // Survey and purchase marks complete as if they were orders. The drilling mark is
             // cleared without drilling, so no draw is used and Wells stays 1. The sale mark is
             // left unchanged.
             EXPECT_EQ(g.Counties[3].SurveyState[1], SurveyStateCode::Surveyed);
             EXPECT_EQ(g.Counties[3].OwnState[1], OwnStateCode::Owned);
             EXPECT_EQ(g.Counties[3].DrillOrder[1], DrillOrderCode::NoDrillOrder);
             EXPECT_EQ(g.Counties[3].Wells[1], 1);
             EXPECT_EQ(g.Counties[3].SaleState[1], SaleStateCode::SaleMarked);
         }},
        {"a purchase completing this turn pumps already (a sold plot bought back)",
         "plot 5 2 own=ordered sale=sold wells=3 rate=1000 reserves=5000 initial=10000",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             // The purchase completes before pumping, so three wells at 1,000 gallons take 3,000
             // of the 5,000 in the same turn.
             EXPECT_EQ(g.Counties[5].OwnState[2], OwnStateCode::Owned);
             EXPECT_EQ(g.Counties[5].ReservesRemaining[2], 2000);
             EXPECT_TRUE(SameTagged(g.CrudeMarket[2].CrudeFromWells[5], TaggedNumber::FromInt32(3000)));
         }},
        {"ten wells at a strike chance of 0 add nothing and clear the order",
         "plot 2 2 own=owned strike=0 drill=10",
         {std::vector<float>(10, 0.0f)},
         [](const GameState& g, const RecordingHost&) {
             // A draw of 0 is not below a chance of 0, so none of the ten strike; the order is
             // cleared either way.
             EXPECT_EQ(g.Counties[2].Wells[2], 0);
             EXPECT_EQ(g.Counties[2].DrillOrder[2], 0);
         }},
        {"ten wells at a strike chance of 1 all strike",
         "plot 2 2 own=owned strike=1 drill=10",
         {std::vector<float>(10, 0.99999994f)},
         [](const GameState& g, const RecordingHost&) {
             // The largest float below 1 is still below a chance of 1, so all ten strike.
             EXPECT_EQ(g.Counties[2].Wells[2], 10);
             EXPECT_EQ(g.Counties[2].DrillOrder[2], 0);
         }},
        {"a well strikes only on a draw below the strike chance",
         "plot 2 1 own=owned wells=2 strike=0.25 drill=4\nplot 2 2 own=owned strike=0.75 drill=2",
         {{0.24f, 0.25f, 0.26f, 0.0f, 0.75f, 0.5f}},
         [](const GameState& g, const RecordingHost&) {
             EXPECT_EQ(g.Counties[2].Wells[1], 4);  // 2 + the draws 0.24 and 0
             EXPECT_EQ(g.Counties[2].Wells[2], 1);  // the draw 0.5
             // New wells produce from the next turn: this turn's pumping used the two old wells.
             EXPECT_EQ(g.Counties[2].ReservesRemaining[1], 98000);
             EXPECT_EQ(g.Counties[2].ReservesRemaining[2], 100000);
         }},
        {"a producing plot being sold is sold with the land value its pumping left",
         "plot 6 1 own=owned wells=1 rate=1000 reserves=50000 initial=100000 sale=selling",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             // A plot that is already selling is sold after pumping, so its land value reflects
             // the reserves left. 49,000 of 100,000 is 0.49 of the 180,000 full value, plus
             // 20,000. Cash still rises by only the 20,000 bare-land value.
             EXPECT_EQ(g.Counties[6].SaleState[1], SaleStateCode::Sold);
             EXPECT_EQ(g.Counties[6].OwnState[1], OwnStateCode::NotOwned);
             EXPECT_EQ(g.Counties[6].LandValue[1], 108200);  // 180,000 x 0.49 + 20,000
             EXPECT_EQ(g.Cash[2], 1000000.0 + 20000);
         }},
        {"a producing plot finding a buyer pumps and then shows the sale under way",
         "plot 6 1 own=owned wells=1 rate=1000 reserves=50000 initial=100000 sale=finding",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             // The plot first pumps 1,000 gallons, then moves to Selling and stores its bare-land
             // value negated.
             EXPECT_EQ(g.Counties[6].SaleState[1], SaleStateCode::Selling);
             EXPECT_EQ(g.Counties[6].ReservesRemaining[1], 49000);
             EXPECT_EQ(g.Counties[6].LandValue[1], -20000);
         }},
        {"land values round half to even",
         "plot 1 1 own=owned wells=1 rate=500 reserves=1000 full=3 depleted=0\n"
         "plot 1 2 own=owned wells=1 rate=500 reserves=1000 full=5 depleted=0\n"
         "plot 2 1 own=owned sale=finding depleted=20000.5\nplot 2 2 own=owned sale=finding depleted=20001.5",
         {{}},
         [](const GameState& g, const RecordingHost&) {
             // Land value is full value x remaining / initial reserves + depleted value, rounded
             // half to even. With 500 of 1,000 gallons left, 3 x 0.5 = 1.5 and 5 x 0.5 = 2.5 both
             // round to 2.
             EXPECT_EQ(g.Counties[1].LandValue[1], 2);  // 1.5
             EXPECT_EQ(g.Counties[1].LandValue[2], 2);  // 2.5
             // For plots being sold, only the depleted value is rounded and negated: 20,000.5
             // gives -20,000 and 20,001.5 gives -20,002.
             EXPECT_EQ(g.Counties[2].LandValue[1], -20000);
             EXPECT_EQ(g.Counties[2].LandValue[2], -20002);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Played played = Play(c.game, c.drilling);
        c.check(*played.Game, played.Host);
    }
}

// The turn is opened by hand so pumping is checked on its own. Each plot adds gallons pumped x
// (full value + wells x cost per well) / initial reserves to NewCrudeCost. Its gallons go into
// GallonsPumped and the county totals.
TEST(Plots, PumpingAddsTheDepletionCostAndTheGallonsToTheTurn) {
    auto game = BuildGame(
        "plot 1 1 own=owned wells=2 rate=1000 cost=10000\nplot 4 2 own=owned wells=1 rate=300 reserves=200 "
        "initial=1000 full=5000 cost=3000");
    ScriptedRandomSource random;
    TurnHost host;
    TurnContext turn(random, host);
    // The month is advanced, carried forward and snapshotted before the plot work, so month 2 is
    // the month being filled.
    AdvanceMonth(*game, turn);
    CarryForward(*game, turn);
    SnapshotCounties(*game, turn);
    // Plot 4-2 pumps its last 200 gallons: 200 x (5,000 + 3,000) / 1,000.
    EXPECT_DOUBLE_EQ(CalculatePlotDepletion(*game, 4, 2).ToDouble(), 1600.0);
    WorkPlots(*game, turn);
    TotalCrudeFromWells(*game, turn);
    // 2,000 gallons x (200,000 + 2 x 10,000) / 100,000, plus 1,600.
    EXPECT_DOUBLE_EQ(turn.NewCrudeCost.ToDouble(), 4400.0 + 1600.0);
    EXPECT_TRUE(SameTagged(turn.GallonsPumped, TaggedNumber::FromInt32(2200)));
    EXPECT_TRUE(SameTagged(game->CrudeMarket[2].CrudeFromWells[7], TaggedNumber::FromInt32(2200)));
    EXPECT_TRUE(SameTagged(game->CrudeInStock[2], TaggedNumber::FromInt32(1002200)));
}

// Drilling the chosen motherlode plot while it has no wells turns it into a huge field. It shows
// one message box that names the plot, with underscores read as spaces, and its county.
TEST(Plots, TheMotherlodeIsFoundOnceWithItsMessage) {
    Played played = Play(
        "motherlode 3 5\nplots 3 6\nplot 3 5 own=owned survey=done wells=0 drill=4 name=Gully_Creek_Flats\n"
        "county 3 Cutler Hollow",
        {{0.99f, 0.99f, 0.99f, 0.99f}});
    GameState& g = *played.Game;
    ASSERT_EQ(played.Host.MessageBoxes.size(), 1u);
    EXPECT_EQ(played.Host.MessageBoxes[0].first, "Woohoo!");
    EXPECT_EQ(
        played.Host.MessageBoxes[0].second,
        "CONGRATULATIONS!  You just found the motherlode!  The plot Gully Creek Flats in Cutler Hollow has exploded "
        "into the largest cache of oil in the history of the world!");
    const CountyRecord& county = g.Counties[3];
    EXPECT_EQ(county.Wells[5], 4);  // every well strikes, even on draws of 0.99
    // The plot's reserves, rate, strike chance, cost and value are replaced, while the county's
    // MaxReserves stays at 100,000.
    EXPECT_EQ(county.ReservesRemaining[5], 1000000000);
    EXPECT_EQ(county.InitialReserves[5], 1000000000);
    EXPECT_EQ(county.StrikePct[5], 1.0f);
    EXPECT_EQ(county.PumpingRate[5], 10000000);
    EXPECT_EQ(county.CostPerWell[5], 1000);
    EXPECT_EQ(county.MaxReserves, 100000);
    EXPECT_EQ(county.LandValue[5], 200000);
    EXPECT_EQ(g.PlotFullValue[3][5], 200000);

    // The next turns pump 10,000,000 gallons a well, and more drilling there shows no second box.
    g.Counties[3].DrillOrder[5] = 2;
    for (int turn = 0; turn < 2; ++turn) {
        // The first turn draws for the two new wells; the second turn drills nothing.
        ScriptedRandomSource random = QuietTurnDraws(turn == 0 ? std::vector<float>{0.5f, 0.5f} : std::vector<float>{});
        AdvanceTurn(g, random, played.Host);
    }
    EXPECT_EQ(played.Host.MessageBoxes.size(), 1u);
    EXPECT_EQ(g.Counties[3].Wells[5], 6);
    // Month 3 pumps 4 wells x 10,000,000 and month 4 pumps 6 wells x 10,000,000, taking
    // 100,000,000 from the reserves in all.
    EXPECT_TRUE(SameTagged(g.CrudeMarket[3].CrudeFromWells[3], TaggedNumber::FromInt32(40000000)));
    EXPECT_TRUE(SameTagged(g.CrudeMarket[4].CrudeFromWells[3], TaggedNumber::FromInt32(60000000)));
    EXPECT_EQ(g.Counties[3].ReservesRemaining[5], 1000000000 - 100000000);
}

// None of these cases makes the motherlode, so no box appears and the plot keeps the default rate
// of 1,000.
TEST(Plots, TheMotherlodeNeedsWellsOrderedOnItWhileItHasNone) {
    const struct {
        const char* name;
        const char* game;
        std::vector<float> draws;
    } cases[] = {
        {"no drilling on it", "motherlode 2 2\nplot 2 2 own=owned\nplot 2 1 own=owned drill=1", {0.1f}},
        {"it already has wells", "motherlode 2 2\nplot 2 2 own=owned wells=1 strike=0 drill=2", {0.1f, 0.1f}},
        {"no motherlode picked", "plot 2 2 own=owned drill=1", {0.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Played played = Play(c.game, {c.draws});
        EXPECT_TRUE(played.Host.MessageBoxes.empty());
        EXPECT_EQ(played.Game->Counties[2].PumpingRate[2], 1000);
    }
}

TEST(Plots, ThirtyThousandWellsDoNotOverflow) {
    // 30,000 wells x 100,000 gallons and 30,000 wells x 100,000 dollars both pass 32 bits.
    auto game = BuildGame(
        "plot 1 1 own=owned wells=30000 rate=100000 cost=100000 reserves=2000000000 full=1000000\n"
        "plot 1 2 own=owned wells=30000 rate=10000000 strike=1 drill=30000 reserves=2100000000");
    ScriptedRandomSource random;
    TurnHost host;
    TurnContext turn(random, host);
    AdvanceMonth(*game, turn);
    CarryForward(*game, turn);
    SnapshotCounties(*game, turn);
    // 2,000,000,000 gallons (all that is left) x (1,000,000 + 3,000,000,000) / 2,000,000,000.
    EXPECT_DOUBLE_EQ(CalculatePlotDepletion(*game, 1, 1).ToDouble(), 3001000000.0);
    // One draw per well in plot 1-2's order of 30,000. At strike chance 1 every well strikes,
    // doubling the plot's wells to 60,000.
    for (int i = 0; i < 30000; ++i) random.Append(0.5f);
    WorkPlots(*game, turn);
    TotalCrudeFromWells(*game, turn);
    EXPECT_EQ(random.DrawCount(), 30000u);
    // Plot 1-1 could pump 3,000,000,000 but holds 2,000,000,000, and plot 1-2 can pump far more
    // than its 2,100,000,000. Both run dry, pumping 4,100,000,000 together.
    EXPECT_EQ(game->Counties[1].ReservesRemaining[1], 0);
    EXPECT_EQ(game->Counties[1].ReservesRemaining[2], 0);
    EXPECT_EQ(game->Counties[1].Wells[2], 60000);
    EXPECT_EQ(game->Counties[1].LandValue[1], 20000);
    EXPECT_DOUBLE_EQ(game->CrudeMarket[2].CrudeFromWells[1].ToDouble(), 4100000000.0);
    // The county total is stored as Float64 because it is beyond the range of int32.
    EXPECT_EQ(game->CrudeMarket[2].CrudeFromWells[1].Kind(), TaggedKind::Float64);
    EXPECT_DOUBLE_EQ(game->CrudeInStock[2].ToDouble(), 4101000000.0);
    EXPECT_DOUBLE_EQ(turn.GallonsPumped.ToDouble(), 4100000000.0);
    EXPECT_DOUBLE_EQ(game->CrudeMarket[2].CrudeFromWells[7].ToDouble(), 4100000000.0);
}

TEST(Plots, TextsNameThePlotAndTheCounty) {
    auto game = BuildGame("county 6 Fallow Reach\nplot 6 2 name=Lone_Pine_Bluff");
    // A named plot is called by its name, with underscores as spaces, instead of "Plot c-p".
    EXPECT_EQ(DepletedPlotWarning(*game, 6, 2), "Lone Pine Bluff in Fallow Reach has been depleted.");
    EXPECT_EQ(DepletedCountyVoiceMessage(*game, 6, 1), "Plot in Fallow Reach has been depleted.");
    EXPECT_EQ(DepletedCountyVoiceMessage(*game, 6, 12), "12 plots in Fallow Reach have been depleted.");
    // County 7 and plot 256 lie outside the tables and throw std::out_of_range.
    EXPECT_THROW(DepletedPlotWarning(*game, 7, 1), std::out_of_range);
    EXPECT_THROW(CalculatePlotDepletion(*game, 1, 256), std::out_of_range);
}

}  // namespace
}  // namespace gusherton
