// chart_snapshot: renders sample charts to PNG files, to look at how the charts draw.
//
//   chart_snapshot [--scale N] [output folder]
//
// Writes trend_chart.png (the selling-price chart of a 20th month: five prices, gasoline highlighted, oil
// products' line switched off), graph_chart.png (the graph screen's chart with six items over 120 months)
// and graph_chart_enlarged.png (the same at the enlarged size), and facility_chart.png, rate_chart.png and
// progress_chart.png (a refinery-price chart, the bank's rate chart and the home screen's progress chart).
// --scale draws them N times larger.
// Runs without a display (offscreen) unless one is set up.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/chart/chart_design.h"
#include "platform/chart/chart_qt.h"
#include "platform/chart/chart_samples.h"

namespace {

bool Save(gusherton::QtChartControl& chart, const QString& path, int scale) {
    QImage image(chart.size() * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    chart.RenderTo(painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "chart_snapshot: cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    std::printf("%s\n", path.toLocal8Bit().constData());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
        std::getenv("QT_QPA_PLATFORM") == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    int scale = 1;
    QString folder = QStringLiteral(".");
    const QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--scale") && i + 1 < args.size()) {
            bool ok = false;
            scale = args[++i].toInt(&ok);
            if (!ok || scale < 1 || scale > 8) {
                std::fprintf(stderr, "chart_snapshot: --scale takes 1 to 8\n");
                return 2;
            }
        } else if (args[i].startsWith(QLatin1String("-"))) {
            std::fprintf(stderr, "usage: chart_snapshot [--scale N] [output folder]\n");
            return 2;
        } else {
            folder = args[i];
        }
    }
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "chart_snapshot: cannot make %s\n", folder.toLocal8Bit().constData());
        return 1;
    }
    const QDir dir(folder);

    gusherton::QtChartControl trend(gusherton::ChartDesignFor(1));
    gusherton::FillSampleTrendChart(trend);
    gusherton::QtChartControl graph(gusherton::ChartDesignFor(6));
    gusherton::FillSampleGraphChart(graph);

    bool ok = Save(trend, dir.filePath(QStringLiteral("trend_chart.png")), scale);
    ok = Save(graph, dir.filePath(QStringLiteral("graph_chart.png")), scale) && ok;
    graph.Move(8, 40, 617, 385);
    ok = Save(graph, dir.filePath(QStringLiteral("graph_chart_enlarged.png")), scale) && ok;

    gusherton::QtChartControl facility(gusherton::ChartDesignFor(4));
    gusherton::FillSampleFacilityChart(facility);
    ok = Save(facility, dir.filePath(QStringLiteral("facility_chart.png")), scale) && ok;
    gusherton::QtChartControl rate(gusherton::ChartDesignFor(7));
    gusherton::FillSampleRateChart(rate);
    ok = Save(rate, dir.filePath(QStringLiteral("rate_chart.png")), scale) && ok;
    gusherton::QtChartControl progress(gusherton::ChartDesignFor(8));
    gusherton::FillSampleProgressChart(progress);
    ok = Save(progress, dir.filePath(QStringLiteral("progress_chart.png")), scale) && ok;
    return ok ? 0 : 1;
}
