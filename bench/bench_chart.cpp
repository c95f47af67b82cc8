// Rebuilding the graph screen's chart: six series over 120 months, as the graph is redrawn after every
// change of the selection. "Rebuild" fills the data grid, labels and axes with sample figures and brings
// the Qt Charts series up to date; "RebuildAndPaint" also paints the whole chart into an image.
// "DrawGraphSetChart" is the graph screen's own redraw on the real main window, over a game played to
// month 120 by the headless player: six items in "Entire Time", four of them walking every plot of the
// six counties in each of the 120 months, read from the game and written into the chart; "AndPaint"
// paints it as well.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "charts/graph_screen.h"
#include "headless/headless_game.h"
#include "platform/chart/chart_design.h"
#include "platform/chart/chart_qt.h"
#include "platform/chart/chart_samples.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "state/game_state.h"
#include "turn/turn_host.h"
#include "window_on_fakes.h"

namespace gusherton {
namespace {

QApplication& App() { return bench::App("bench_chart"); }

void BM_RebuildGraphChart(benchmark::State& state) {
    App();
    QtChartControl chart(ChartDesignFor(6));
    chart.Move(8, 240, 617, 185);
    for (auto _ : state) {
        FillSampleGraphChart(chart);
        chart.Sync();
        benchmark::DoNotOptimize(chart.Geometry().ValueLabels.size());
    }
    state.counters["points"] = 720;
}
BENCHMARK(BM_RebuildGraphChart)->Unit(benchmark::kMicrosecond);

void BM_RebuildAndPaintGraphChart(benchmark::State& state) {
    App();
    QtChartControl chart(ChartDesignFor(6));
    chart.Move(8, 240, 617, 185);
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        FillSampleGraphChart(chart);
        QPainter painter(&image);
        chart.RenderTo(painter, QRectF(QPointF(0, 0), QSizeF(chart.size())));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RebuildAndPaintGraphChart)->Unit(benchmark::kMicrosecond);

void BM_RebuildTrendChart(benchmark::State& state) {
    App();
    QtChartControl chart(ChartDesignFor(1));
    for (auto _ : state) {
        FillSampleTrendChart(chart);
        chart.Sync();
        benchmark::DoNotOptimize(chart.Geometry().Legend.size());
    }
}
BENCHMARK(BM_RebuildTrendChart)->Unit(benchmark::kMicrosecond);

// The graph screen of the real window, started, over a whole game's history with six items chosen:
// Net Worth, "Reserves Remaining" (Crude: every owned plot of the six counties), the "All Counties"
// Reserves Remaining, Total Depletion Rate and Land Value (every plot of the six counties), and the
// Interest Rate.
class GraphOfWholeGame {
public:
    GraphOfWholeGame() : rig_(kSeed) {
        ok_ = rig_.program->Start();
        if (rig_.window->Splash() != nullptr) rig_.window->Splash()->close();
        headless::HeadlessGame played(kSeed);
        TurnHost quiet;
        headless::PlayUntilMonth(played, kLastMonth, quiet);
        *rig_.game = *played.Game;
        ok_ = ok_ && rig_.game->CurrentMonth == kLastMonth;
        GameState& game = *rig_.game;
        game.ChartSpan = ChartSpanCode::EntireTime;
        game.CurrentGraphSet = 0;
        screen_ = qobject_cast<GraphScreen*>(rig_.window->Place(PlaceCode::Graphs));
        ok_ = ok_ && screen_ != nullptr;
        if (!ok_) return;
        screen_->AddChart(ChartGroupCode::General, 0, 0);
        screen_->AddChart(ChartGroupCode::Crude, 6, 0);
        screen_->AddChart(ChartGroupCode::LandPlots, 1, kAllCounties);
        screen_->AddChart(ChartGroupCode::LandPlots, 6, kAllCounties);
        screen_->AddChart(ChartGroupCode::LandPlots, 7, kAllCounties);
        screen_->AddChart(ChartGroupCode::Bank, 3, 0);
        screen_->DrawGraphSetChart();
        ok_ = screen_->CountCharts() == 6 && Chart().RowCount() == kLastMonth;
    }

    bool Ok() const { return ok_; }
    GraphScreen& Screen() { return *screen_; }
    QtChartControl& Chart() { return *screen_->Chart(); }
    // The redraw asks the chart to draw its new data once the event loop runs; the benchmarks bring it
    // up to date themselves (painting does), so the request is dropped rather than left to pile up.
    void DropPendingSync() { QCoreApplication::removePostedEvents(screen_->Chart(), QEvent::MetaCall); }

private:
    static constexpr uint64_t kSeed = 20010115;
    bench::WindowOnFakes rig_;
    GraphScreen* screen_ = nullptr;
    bool ok_ = false;
};

void BM_DrawGraphSetChart(benchmark::State& state) {
    App();
    GraphOfWholeGame graph;
    if (!graph.Ok()) {
        state.SkipWithError("the graph of the whole game could not be set up");
        return;
    }
    for (auto _ : state) {
        graph.Screen().DrawGraphSetChart();
        graph.Chart().Sync();
        benchmark::DoNotOptimize(graph.Chart().DataPoint(kLastMonth, 6));
        state.PauseTiming();
        graph.DropPendingSync();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrawGraphSetChart)->Unit(benchmark::kMicrosecond);

void BM_DrawGraphSetChartAndPaint(benchmark::State& state) {
    App();
    GraphOfWholeGame graph;
    if (!graph.Ok()) {
        state.SkipWithError("the graph of the whole game could not be set up");
        return;
    }
    QtChartControl& chart = graph.Chart();
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        graph.Screen().DrawGraphSetChart();
        QPainter painter(&image);
        chart.RenderTo(painter, QRectF(QPointF(0, 0), QSizeF(chart.size())));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        graph.DropPendingSync();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrawGraphSetChartAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gusherton
