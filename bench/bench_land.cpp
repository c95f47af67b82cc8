// The land-plot screen's work without the widgets: a click in the multiple mode, a whole map redrawn,
// and the all mode's sweep with Cancel on a county of 255 plots.

#include <benchmark/benchmark.h>

#include <memory>

#include "land/land_figures.h"
#include "landplot/landplot.h"
#include "orders/land.h"
#include "state/game_state.h"
#include "state/pixel_surface.h"

namespace gusherton {
namespace {

using namespace orders;

// County 1 of a game as 255 plots of 32 blocks each (the rest of the map plot 255), every plot
// surveyed and owned with wells, cash to spare.
std::unique_ptr<GameState> Game255() {
    auto game = GameState::Create();
    game->CurrentMonth = 1;
    // The cash is far beyond any total the benchmarks can mark, so purchases are never refused for
    // lack of money.
    game->Cash[1] = 1e12;
    CountyRecord& r = game->Counties[1];
    r.NumPlots = 255;
    // Each plot is a band of 4 rows by 8 columns, 13 plots to a band: block (17, 9) is 1 + 2 * 13
    // + 17 / 8 = 29; past plot 255 every block is capped at 255.
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            r.BlockAt(x, y) = static_cast<int16_t>(std::min(1 + (y / 4) * 13 + x / 8, 255));
    for (int p = 1; p <= 255; ++p) {
        r.SurveyState[p] = SurveyStateCode::Surveyed;
        // Even plots are owned and odd ones are not, so a Sell click on an even plot always hits
        // an owned plot.
        r.OwnState[p] = p % 2 == 0 ? OwnStateCode::Owned : OwnStateCode::NotOwned;
        // Only multiples of 4 have wells, and those are all even, so every plot with wells is
        // owned.
        r.Wells[p] = p % 4 == 0 ? 3 : 0;
        r.LandValue[p] = 50000 + p;
        r.CostPerWell[p] = 12000;
        r.PumpingRate[p] = 40000;
        r.InitialReserves[p] = r.ReservesRemaining[p] = 5000000;
        r.StrikePct[p] = 0.5f;
        game->PlotDepletedValue[1][p] = 10000;
        game->PlotFullValue[1][p] = 90000;
    }
    r.SelectedPlot = 1;
    return game;
}

// Back holds the dark grid as drawn, and Front is the shown image that gets rebuilt from it.
struct Screen {
    PixelImage Back{576, 520};
    PixelImage Front{408, 328};
    MarkedTotals Totals;
    // Copies the Front-sized top-left corner of Back pixel by pixel, so Back must be at least 408
    // x 328, then outlines every plot on top.
    void Redraw(const CountyRecord& r) {
        PixelSurface back = Back.Surface();
        PixelSurface front = Front.Surface();
        for (int y = 0; y < front.Height; ++y)
            for (int x = 0; x < front.Width; ++x) front.At(x, y) = back.At(x, y);
        DrawGridBorder(front, MapTypeCode::SurveyMap, 4, r);
    }
};

void BM_MultipleModeClick(benchmark::State& state) {
    auto game = Game255();
    Screen screen;
    CountyRecord& r = game->Counties[1];
    // The back buffer is drawn once before timing; each click only restores plots from it.
    DrawDarkGrid(screen.Back.Surface(), MapTypeCode::SurveyMap, 4, r);
    screen.Redraw(r);
    int p = 2;
    for (auto _ : state) {
        const PlotClick click =
            ClickPlot(*game, 1, p, PlotOperationCode::Sell, SelectionModeCode::Multiple, screen.Totals, 0);
        // The previous and the new selection are both restored and outlined, so the old highlight
        // disappears.
        const int q = r.SelectedPlot;
        r.SelectedPlot = static_cast<int16_t>(p);
        for (int plot : {q, p}) {
            CopyPlot(screen.Back.Surface(), screen.Front.Surface(), static_cast<int16_t>(plot), 4, r);
            DrawPlotBorder(screen.Front.Surface(), static_cast<int16_t>(plot), MapTypeCode::SurveyMap, 4, r);
        }
        const LandPlotFigures figures = ComputeLandPlotFigures(*game, 1, p);
        benchmark::DoNotOptimize(click.Total);
        benchmark::DoNotOptimize(figures.Status);
        // Steps over the even plots only: 252, then 254, then back to 2.
        p = p >= 254 ? 2 : p + 2;
    }
}
BENCHMARK(BM_MultipleModeClick)->Unit(benchmark::kMicrosecond);

void BM_WholeMapRedraw(benchmark::State& state) {
    auto game = Game255();
    Screen screen;
    for (auto _ : state) {
        DrawDarkGrid(screen.Back.Surface(), MapTypeCode::SurveyMap, 4, game->Counties[1]);
        screen.Redraw(game->Counties[1]);
        benchmark::DoNotOptimize(screen.Front.At(10, 10));
    }
}
BENCHMARK(BM_WholeMapRedraw)->Unit(benchmark::kMicrosecond);

void BM_AllModeAndCancel(benchmark::State& state) {
    auto game = Game255();
    Screen screen;
    DrawDarkGrid(screen.Back.Surface(), MapTypeCode::SurveyMap, 4, game->Counties[1]);
    for (auto _ : state) {
        // Marks every plot for purchase in the all mode; ClearMarks then cancels it, with a redraw
        // after each step as the screen shows them.
        auto total =
            ChooseSelectionMode(*game, 1, 1, PlotOperationCode::Purchase, SelectionModeCode::All, screen.Totals, 0);
        screen.Redraw(game->Counties[1]);
        ClearMarks(*game, 1, screen.Totals);
        screen.Redraw(game->Counties[1]);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_AllModeAndCancel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gusherton
