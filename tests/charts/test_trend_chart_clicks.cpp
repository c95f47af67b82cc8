// The trend charts' clicks, on the real chart and on the fake, attached as the charts are registered.
#include <QSignalSpy>
#include <QtTest>

#include "charts/trend_chart_clicks.h"
#include "platform/chart_fake.h"
#include "support_graph.h"

using namespace gusherton;

class TestTrendChartClicks : public QObject {
    Q_OBJECT

private slots:
    void Decisions_data() {
        QTest::addColumn<int>("chart");
        QTest::addColumn<int>("button");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("line");
        QTest::newRow("1 left row 3") << 1 << 1 << 8400.0 << 800.0 << int(TrendChartClick::Highlight) << 3;
        QTest::newRow("1 Y 450 is row 1") << 1 << 1 << 8400.0 << 450.0 << int(TrendChartClick::Highlight) << 1;
        QTest::newRow("1 Y 451 is row 2") << 1 << 1 << 8400.0 << 451.0 << int(TrendChartClick::Highlight) << 2;
        QTest::newRow("1 X 9015 hits") << 1 << 2 << 9015.0 << 300.0 << int(TrendChartClick::ToggleLine) << 1;
        QTest::newRow("1 X 9016 misses") << 1 << 2 << 9016.0 << 300.0 << int(TrendChartClick::ShowHelp) << 0;
        QTest::newRow("1 right above rows") << 1 << 2 << 8400.0 << 100.0 << int(TrendChartClick::Nothing) << 0;
        QTest::newRow("2 right on plot") << 2 << 2 << 3000.0 << 800.0 << int(TrendChartClick::ShowHelp) << 0;
        QTest::newRow("2 left on plot") << 2 << 1 << 3000.0 << 800.0 << int(TrendChartClick::Nothing) << 0;
        QTest::newRow("3 right above rows") << 3 << 2 << 8400.0 << 500.0 << int(TrendChartClick::ShowHelp) << 0;
        QTest::newRow("3 right row 2") << 3 << 2 << 8400.0 << 1000.0 << int(TrendChartClick::ToggleLine) << 2;
        QTest::newRow("4 left row 1") << 4 << 1 << 9120.0 << 630.0 << int(TrendChartClick::Highlight) << 1;
        QTest::newRow("5 left row 2") << 5 << 1 << 8340.0 << 1200.0 << int(TrendChartClick::Highlight) << 2;
        QTest::newRow("7 right") << 7 << 2 << 8400.0 << 700.0 << int(TrendChartClick::ShowHelp) << 0;
        QTest::newRow("7 left") << 7 << 1 << 8400.0 << 700.0 << int(TrendChartClick::Nothing) << 0;
        QTest::newRow("6 not a trend chart") << 6 << 2 << 100.0 << 100.0 << int(TrendChartClick::Nothing) << 0;
    }
    void Decisions() {
        QFETCH(int, chart);
        QFETCH(int, button);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, action);
        QFETCH(int, line);
        const TrendChartClick click = DecideTrendChartClick(chart, button, x, y);
        QCOMPARE(int(click.Action), action);
        QCOMPARE(click.Line, line);
    }

    void PensOnFakeAndRealCharts() {
        GraphRig rig;
        FakeChartControl fake(ChartDesignFor(1));
        QtChartControl real(ChartDesignFor(2));
        // Registered after the screens were installed: the clicks attach all the same.
        rig.Window().RegisterChart(1, &fake);
        rig.Window().RegisterChart(2, &real);
        fake.ClickUp(kMouseLeft, 0, 8400, 800);
        QCOMPARE(fake.SeriesPenWidth(3), kHighlightPenWidth);
        for (int l : {1, 2, 4, 5}) QCOMPARE(fake.SeriesPenWidth(l), kNormalPenWidth);
        fake.ClickUp(kMouseLeft, 0, 8400, 1400);
        QCOMPARE(fake.SeriesPenWidth(5), kHighlightPenWidth);
        QCOMPARE(fake.SeriesPenWidth(3), kNormalPenWidth);
        fake.ClickUp(kMouseRight, 0, 8400, 300);
        QCOMPARE(fake.SeriesPenStyle(1), kPenStyleNone);
        fake.ClickUp(kMouseLeft, 0, 8400, 300);  // a hidden line can be highlighted, and stays hidden
        QCOMPARE(fake.SeriesPenWidth(1), kHighlightPenWidth);
        QCOMPARE(fake.SeriesPenStyle(1), kPenStyleNone);
        fake.ClickUp(kMouseRight, 0, 8400, 300);
        QCOMPARE(fake.SeriesPenStyle(1), kPenStyleSolid);
        // The real chart, clicked with the mouse at the legend's second row.
        real.resize(617, 122);
        real.show();
        QVERIFY(QTest::qWaitForWindowExposed(&real));
        QTest::mouseClick(real.windowHandle(), Qt::LeftButton, {}, QPoint(8400 / 15, 600 / 15));
        QCOMPARE(real.SeriesPenWidth(2), kHighlightPenWidth);
        QSignalSpy help(&rig.Window(), &MainWindow::HelpRequested);
        QTest::mouseClick(real.windowHandle(), Qt::RightButton, {}, QPoint(100, 50));
        QCOMPARE(help.size(), 1);
        QVERIFY(
            help.last().at(0).toString().startsWith(QStringLiteral("This graph displays the trend in refining costs")));
        QCOMPARE(help.last().at(1).toRectF(), QRectF(6, 207, 483, 90));
        rig.Window().RegisterChart(1, nullptr);
        rig.Window().RegisterChart(2, nullptr);
    }

    void RateChartOnlyExplains() {
        GraphRig rig;
        FakeChartControl rate(ChartDesignFor(7));
        rig.Window().RegisterChart(7, &rate);
        QSignalSpy help(&rig.Window(), &MainWindow::HelpRequested);
        QSignalSpy hidden(&rig.Window(), &MainWindow::HelpHidden);
        rate.ClickUp(kMouseLeft, 0, 8400, 700);
        QCOMPARE(help.size(), 0);
        rate.ClickUp(kMouseRight, 0, 8400, 700);
        QCOMPARE(help.last().at(0).toString(),
                 QStringLiteral("This graph displays the trend of the interest rate over the past 12 months."));
        QCOMPARE(help.last().at(1).toRectF(), QRectF(8, 280, 481, 25));
        QCOMPARE(hidden.size(), 0);
        QCOMPARE(rate.SeriesPenWidth(1), kNormalPenWidth);
        rig.Window().RegisterChart(7, nullptr);
    }
};

QTEST_MAIN(TestTrendChartClicks)
#include "test_trend_chart_clicks.moc"
