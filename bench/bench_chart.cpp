// Rebuilding the graph screen's chart: six series over 120 months, as the graph is redrawn after every
// change of the selection. "Rebuild" fills the data grid, labels and axes and brings the Qt Charts
// series up to date; "RebuildAndPaint" also paints the whole chart into an image.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "platform/chart_design.h"
#include "platform/chart_qt.h"
#include "platform/chart_samples.h"

namespace gusherton {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_chart";
    static char* argv[] = {name, nullptr};
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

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

}  // namespace
}  // namespace gusherton
