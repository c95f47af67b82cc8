// The plot library: laying out a county and drawing its map.

#include <benchmark/benchmark.h>

#include <memory>

#include "landplot/landplot.h"

namespace gusherton {
namespace {

// A county with economics-like values and a third of its plots surveyed.
std::unique_ptr<CountyRecord> County() {
    auto r = std::make_unique<CountyRecord>();
    Landplot library;
    // The fixed seed gives county 4 the same layout on every run, so the drawing benchmarks
    // compare like with like.
    library.YoRandomize(9);
    library.CreateCounty(4, *r);
    // A separately seeded source fills the economics, so these values do not shift the layout
    // draws.
    PlotRandom draws(3);
    for (int p = 1; p <= r->NumPlots; ++p) {
        // The plot's area scales both land value and reserves, so larger plots carry
        // proportionally larger figures.
        const int32_t acres = CalculateArea(static_cast<int16_t>(p), *r);
        r->StrikePct[p] = static_cast<float>(draws.Uniform(0.25, 0.95));
        r->LandValue[p] = (draws.Below(4500) + 500) * acres;
        r->InitialReserves[p] = r->ReservesRemaining[p] = (draws.Below(95000) + 5000) * acres;
        r->PumpingRate[p] = 15000 + draws.Below(200000);
        // Plots 3, 6, 9 and so on are surveyed, so the survey map draws both states.
        r->SurveyState[p] = p % 3 == 0 ? SurveyStateCode::Surveyed : SurveyStateCode::NotSurveyed;
    }
    r->SelectedPlot = 1;
    return r;
}

void BM_CreateCounty(benchmark::State& state) {
    // The record is reused; CreateCounty overwrites it on every iteration, with the county number
    // from range 1 to 6.
    auto r = std::make_unique<CountyRecord>();
    Landplot library;
    library.YoRandomize(1);
    for (auto _ : state) {
        library.CreateCounty(static_cast<int16_t>(state.range(0)), *r);
        benchmark::DoNotOptimize(r->NumPlots);
    }
}
BENCHMARK(BM_CreateCounty)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// One county map at block size 4 (404 x 324 pixels), by map type.
void BM_DrawDarkGridSize4(benchmark::State& state) {
    const auto r = County();
    PixelImage image(576, 520);
    for (auto _ : state) {
        // The argument, 1 to 5, is passed straight in as the map type.
        DrawDarkGrid(image.Surface(), static_cast<int16_t>(state.range(0)), 4, *r);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawDarkGridSize4)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

// The land-plot screen's repaint: back buffer copied, every outline drawn.
void BM_DrawGridBorderSize4(benchmark::State& state) {
    const auto r = County();
    PixelImage image(408, 328);
    // The grid is drawn once, so only the outlines are timed.
    DrawDarkGrid(image.Surface(), MapTypeCode::SurveyMap, 4, *r);
    for (auto _ : state) {
        DrawGridBorder(image.Surface(), MapTypeCode::SurveyMap, 4, *r);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawGridBorderSize4)->Unit(benchmark::kMicrosecond);

// One click: two plots restored and outlined again.
void BM_SelectPlot(benchmark::State& state) {
    const auto r = County();
    PixelImage back(408, 328);
    DrawDarkGrid(back.Surface(), MapTypeCode::SurveyMap, 4, *r);
    // The shown image starts as a copy of the back buffer and then gets every outline.
    PixelImage shown = back;
    DrawGridBorder(shown.Surface(), MapTypeCode::SurveyMap, 4, *r);
    int16_t p = 1;
    for (auto _ : state) {
        const int16_t q = p;
        // Cycles through all plots: from NumPlots, NumPlots % NumPlots + 1 wraps back to 1.
        p = static_cast<int16_t>(p % r->NumPlots + 1);
        r->SelectedPlot = p;
        for (int16_t plot : {q, p}) {
            CopyPlot(back.Surface(), shown.Surface(), plot, 4, *r);
            DrawPlotBorder(shown.Surface(), plot, MapTypeCode::SurveyMap, 4, *r);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SelectPlot)->Unit(benchmark::kMicrosecond);

// The county picture of the overview (block size 2).
void BM_DrawDarkGridSize2(benchmark::State& state) {
    const auto r = County();
    PixelImage image(202, 162);
    for (auto _ : state) {
        DrawDarkGrid(image.Surface(), MapTypeCode::CountyMap, 2, *r);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawDarkGridSize2)->Unit(benchmark::kMicrosecond);

void BM_CalculateArea(benchmark::State& state) {
    const auto r = County();
    int16_t p = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateArea(p, *r));
        // Walks every plot in turn, so the timing averages plots of every shape.
        p = static_cast<int16_t>(p % r->NumPlots + 1);
    }
}
BENCHMARK(BM_CalculateArea);

}  // namespace
}  // namespace gusherton
