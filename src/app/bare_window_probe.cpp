// The yardstick for the game's start-up: a bare Qt window holding one chart, ended by the start-up
// probe the moment it is on the screen.
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QMainWindow>
#include <QMenuBar>

#include "startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gusherton::InstallStartupProbe(app);
    QMainWindow window;
    window.setObjectName(QStringLiteral("bare"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto* set = new QBarSet(QStringLiteral("C1"));
    *set << 12.5 << 50;
    auto* series = new QBarSeries;
    series->append(set);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->createDefaultAxes();
    auto* view = new QChartView(chart);
    window.setCentralWidget(view);
    window.resize(640, 464);
    window.show();
    return QApplication::exec();
}
