// One monthly turn of a busy game: six counties of 60 producing plots each, stocks, orders and sales.

#include <benchmark/benchmark.h>

#include <memory>

#include "headless/headless_game.h"
#include "state/game_state.h"
#include "state/random_source.h"
#include "turn/advance_turn.h"

namespace gusherton {
namespace {

// Both motherlode indices are set to -1, and every figure not set below keeps what
// GameState::Create() gave it.
std::unique_ptr<GameState> BusyGame() {
    auto game = GameState::Create();
    GameState& g = *game;
    g.CurrentMonth = 1;
    g.MotherlodeCounty = -1;
    g.MotherlodePlot = -1;
    // Indexed by product number from 1, so slot 0 is never read, and at most five products can
    // take their figures from these arrays.
    const double costs[6] = {0, 1.97, 0.90, 0.825, 2.25, 0.77};
    const double prices[6] = {0, 2.40, 1.20, 1.00, 2.60, 0.85};
    // Every month slot gets the same market, so a turn sees the same prices and demand whichever
    // month it reaches.
    for (int m = 0; m < kMonthSlots; ++m) {
        g.CrudeMarket[m].ImportPrice = 0.25;
        g.CrudeMarket[m].ExportPrice = 0.08;
        g.CrudeMarket[m].CrudeDemand = TaggedNumber::FromInt32(50000000);
        g.CrudeMarket[m].CrudeImported = TaggedNumber::FromInt32(200000);
        g.CrudeMarket[m].CrudeExported = TaggedNumber::FromInt32(150000);
        for (int p = 1; p <= kProductCount; ++p) {
            g.Product(m, p).RefineCost = costs[p];
            g.Product(m, p).MarketPrice = prices[p];
            g.Product(m, p).InStock = TaggedNumber::FromInt32(100000);
        }
        g.FacilityMarket[m] = {850000, 575000, 500000, 280000, 0, 0, 0, 0};
        g.InterestRate[m] = 0.12f;
    }
    // Index 1 is the starting month set above; later months' figures are left for the turns to
    // book.
    g.Cash[1] = 5000000;
    g.CrudeInStock[1] = TaggedNumber::FromInt32(3000000);
    g.Refineries[1] = 3;
    g.StorageUnits[1] = 4;
    g.CreditRating[1] = CreditRatingCode::AAA;
    g.Loans.resize(1);
    for (int c = 1; c <= kCountyCount; ++c) {
        g.CountyName[c] = "County " + std::to_string(c);
        CountyRecord& county = g.Counties[c];
        county.NumPlots = 120;
        county.MaxReserves = 50000000;
        // Reserves grow by 10,000 a plot, from 2,010,000 on plot 1 to 3,200,000 on plot 120.
        for (int p = 1; p <= county.NumPlots; ++p) {
            g.PlotName[c][p] = "Plot " + std::to_string(p);
            county.StrikePct[p] = 0.4f;
            county.CostPerWell[p] = 20000;
            county.PumpingRate[p] = 2000;
            county.InitialReserves[p] = county.ReservesRemaining[p] = 2000000 + 10000 * p;
            g.PlotFullValue[c][p] = 300000;
            g.PlotDepletedValue[c][p] = 30000;
            county.LandValue[p] = 300000;
            county.SurveyState[p] = SurveyStateCode::Surveyed;
            // Only even plots are owned, 60 of 120 per county; wells are 3 + p % 7, so plot 2 gets
            // 5 and plot 14 gets 3; each tenth plot also holds a drill order of 2.
            if (p % 2 == 0) {
                county.OwnState[p] = OwnStateCode::Owned;
                county.Wells[p] = 3 + p % 7;
                if (p % 10 == 0) county.DrillOrder[p] = 2;
            }
        }
    }
    return game;
}

void BM_OneTurn(benchmark::State& state) {
    // `start` stays untouched as the game to restore; only the copy is played.
    const std::unique_ptr<GameState> start = BusyGame();
    auto game = std::make_unique<GameState>(*start);
    SeededRandomSource random(42);
    TurnHost host;
    for (auto _ : state) {
        // Restored before the game reaches its end; the random source is not reseeded, so later
        // passes draw differently.
        if (game->CurrentMonth >= kLastMonth - 1) {
            state.PauseTiming();
            *game = *start;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(AdvanceTurn(*game, random, host));
    }
}
BENCHMARK(BM_OneTurn);

// One turn of a game in mid-course: a headless game played by the scripted player to month 60 (its
// loans, plots, wells, stocks and orders as they came), then turn after turn without new orders, the
// game put back at month 60 (untimed) whenever it reaches the last month.
void BM_OneTurnMidGame(benchmark::State& state) {
    // The benchmark argument (1, 2 or 3) seeds the headless game.
    headless::HeadlessGame played(static_cast<uint64_t>(state.range(0)));
    TurnHost host;
    headless::PlayUntilMonth(played, 60, host);
    // These orders are placed before the copy is taken, so every restore replays them.
    played.Player.PlayMonth(*played.Game);  // month 60's orders
    headless::HeadlessGame game(played);
    for (auto _ : state) {
        if (game.Game->CurrentMonth >= kLastMonth) {
            state.PauseTiming();
            game = played;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(AdvanceTurn(*game.Game, game.Random, host));
    }
    // Counts the loans of the game restored to, not of the game last timed.
    state.counters["loans"] = played.Game->LoanCount;
}
BENCHMARK(BM_OneTurnMidGame)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
}  // namespace gusherton
