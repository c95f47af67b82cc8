// The trend charts' clicks, on the real chart (clicked with the mouse at pixel positions) and on the
// fake: their decisions, the handlers on the small fake host, and, on the whole main window, their
// attachment as the charts are registered, now or later, and a chart's pens over a turn.
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "charts/trend_chart_clicks.h"
#include "fakes/chart_fake.h"
#include "graph_host_rig.h"
#include "support/game_builder.h"
#include "support_graph.h"

using namespace gusherton;

namespace {

const QString kLegendHelp = QStringLiteral(
    "  To highlight a particular line, click on legend display on the right for the line you wish to highlight.  "
    "To hide a line, right-click the legend display for the line you wish to hide.");

QString HelpOf(int chart) {
    switch (chart) {
        case 1:
            return QStringLiteral(
                       "This graph displays the trend in selling prices over the past 12 months.  The light green "
                       "line indicates the selling price of lubricants, the blue line for gasoline, the white line "
                       "for fuel oil, the tan line for oil products, and the light red line for kerosene.") +
                   kLegendHelp;
        case 2:
            return QStringLiteral(
                       "This graph displays the trend in refining costs over the past 12 months.  The light green "
                       "line indicates the refining cost of lubricants, the blue line for gasoline, the white line "
                       "for fuel oil, the tan line for oil products, and the light red line for kerosene.") +
                   kLegendHelp;
        case 3:
            return QStringLiteral(
                       "This graph displays the trend in crude import and export prices over the past 12 months.  "
                       "The white line indicates the import price, while the blue line indicates the export price.") +
                   kLegendHelp;
        case 4:
            return QStringLiteral(
                       "This graph displays the trend of refinery prices over the past 12 months.  This white line "
                       "represents the buying price of refineries, while the blue line represents the selling "
                       "price.") +
                   kLegendHelp;
        case 5:
            return QStringLiteral(
                       "This graph displays the trend of storage unit prices over the past 12 months.  This white "
                       "line represents the buying price of storage units, while the blue line represents the "
                       "selling price.") +
                   kLegendHelp;
        default: return QStringLiteral("This graph displays the trend of the interest rate over the past 12 months.");
    }
}

QRectF HelpRectOf(int chart) {
    if (chart <= 2) return {6, 207, 483, 90};
    if (chart <= 5) return {6, 220, 483, 77};
    return {8, 280, 481, 25};
}

// The legend strip of a trend chart in pixels of the chart (15 twips each): the middle of each row, the
// last pixel row of row 1 and the first of row 2, and the strip's first and last pixel columns.
struct LegendStrip {
    int X = 0;
    std::vector<int> RowY;
    int LastOfRow1 = 0;
    int FirstOfRow2 = 0;
    int FirstX = 0;
    int LastX = 0;
    int AboveRows = 0;
};

LegendStrip StripOf(int chart) {
    // Five lines: X 8310..9015, rows from Y 225 (450 / 451 between rows 1 and 2). Two lines: X 8340..9120,
    // rows from Y 630 (885 / 886).
    if (chart <= 2) return {570, {22, 40, 58, 76, 94}, 30, 31, 554, 601, 10};
    return {580, {50, 70}, 59, 60, 556, 608, 20};
}

// A fake host of its own for the trend charts' handlers.
struct TrendHost {
    TrendHost() : Game(testing::BuildGame()), Host(*Game, ShellServices{}) {}
    std::unique_ptr<GameState> Game;
    testing::FakeScreenHost Host;
};

// One trend chart, real or fake, as MSChart<number> with the handlers the host's window attaches to a
// chart registered with it, and a release of a mouse button at a pixel of it.
class TrendChartUnderTest {
public:
    TrendChartUnderTest(ScreenHost& host, int number, bool real) {
        if (real) {
            real_ = std::make_unique<QtChartControl>(ChartDesignFor(number));
            real_->resize(617, 122);
            real_->show();
            ready_ = QTest::qWaitForWindowExposed(real_.get());
            chart_ = real_.get();
        } else {
            fake_ = std::make_unique<FakeChartControl>(ChartDesignFor(number));
            chart_ = fake_.get();
            ready_ = true;
        }
        TrendChartRegisteredHandler(host)(number, chart_);
    }

    bool Ready() const { return ready_; }
    ChartControl& Chart() { return *chart_; }

    void Release(Qt::MouseButton button, int x, int y) {
        if (real_) {
            QTest::mouseClick(real_->windowHandle(), button, {}, QPoint(x, y));
        } else {
            const int mask = button == Qt::LeftButton    ? kMouseLeft
                             : button == Qt::RightButton ? kMouseRight
                                                         : kMouseMiddle;
            fake_->ClickUp(mask, 0, static_cast<float>(x * kTwipsPerPixel), static_cast<float>(y * kTwipsPerPixel));
        }
    }

    // The lines' pens as "w" (wide), "n" (normal) or "?" (anything else), and "-" for a hidden line.
    QString Pens() const {
        QString pens;
        for (int line = 1; line <= chart_->ColumnCount(); ++line) {
            const float width = chart_->SeriesPenWidth(line);
            pens += width == kHighlightPenWidth ? QLatin1Char('w')
                    : width == kNormalPenWidth  ? QLatin1Char('n')
                                                : QLatin1Char('?');
            if (chart_->SeriesPenStyle(line) == kPenStyleNone) pens += QLatin1Char('-');
        }
        return pens;
    }

private:
    std::unique_ptr<QtChartControl> real_;
    std::unique_ptr<FakeChartControl> fake_;
    ChartControl* chart_ = nullptr;
    bool ready_ = false;
};

}  // namespace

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

    // Every legend chart, real and fake, registered after the screens were installed.
    void LegendCharts_data() {
        QTest::addColumn<int>("chart");
        QTest::addColumn<bool>("real");
        for (int chart = 1; chart <= 5; ++chart) {
            for (bool real : {false, true}) {
                QTest::newRow(qPrintable(QStringLiteral("MSChart%1 %2").arg(chart).arg(real ? "real" : "fake")))
                    << chart << real;
            }
        }
    }
    void LegendCharts() {
        QFETCH(int, chart);
        QFETCH(bool, real);
        TrendHost rig;
        TrendChartUnderTest t(rig.Host, chart, real);
        QVERIFY(t.Ready());
        const LegendStrip strip = StripOf(chart);
        const bool fiveLines = chart <= 2;
        const auto pens = [&](int wide, int hidden = 0) {
            QString p;
            for (int line = 1; line <= (fiveLines ? 5 : 2); ++line) {
                p += line == wide ? QLatin1Char('w') : QLatin1Char('n');
                if (line == hidden) p += QLatin1Char('-');
            }
            return p;
        };
        const HelpLog help(rig.Host);

        // The last row's line, then the first's: one wide line, every other one normal. Every release
        // closes the help balloon first.
        const int lastRow = fiveLines ? 4 : 1;
        const int middleRow = fiveLines ? 2 : 1;
        t.Release(Qt::LeftButton, strip.X, strip.RowY[static_cast<size_t>(middleRow)]);
        QCOMPARE(t.Pens(), pens(middleRow + 1));
        t.Release(Qt::LeftButton, strip.X, strip.RowY[static_cast<size_t>(lastRow)]);
        QCOMPARE(t.Pens(), pens(lastRow + 1));
        t.Release(Qt::LeftButton, strip.X, strip.RowY[static_cast<size_t>(lastRow)]);  // stays wide
        QCOMPARE(t.Pens(), pens(lastRow + 1));
        QCOMPARE(help.Hidden(), 3);
        // Two right clicks on row 1 hide its line and show it again; hidden, it can still be the wide one.
        t.Release(Qt::RightButton, strip.X, strip.RowY[0]);
        QCOMPARE(t.Pens(), pens(lastRow + 1, 1));
        t.Release(Qt::LeftButton, strip.X, strip.RowY[0]);
        QCOMPARE(t.Pens(), pens(1, 1));
        t.Release(Qt::RightButton, strip.X, strip.RowY[0]);
        QCOMPARE(t.Pens(), pens(1));
        QCOMPARE(help.Count(), 0);
        // The rows' edges.
        t.Release(Qt::LeftButton, strip.X, strip.FirstOfRow2);
        QCOMPARE(t.Pens(), pens(2));
        t.Release(Qt::LeftButton, strip.X, strip.LastOfRow1);
        QCOMPARE(t.Pens(), pens(1));
        t.Release(Qt::LeftButton, strip.LastX, strip.FirstOfRow2);
        QCOMPARE(t.Pens(), pens(2));
        t.Release(Qt::LeftButton, strip.FirstX, strip.LastOfRow1);
        QCOMPARE(t.Pens(), pens(1));
        // A left click beside the strip, above its rows or on the plot changes nothing.
        for (const QPoint at : {QPoint(strip.LastX + 1, strip.RowY[1]), QPoint(strip.FirstX - 1, strip.RowY[1]),
                                QPoint(strip.X, strip.AboveRows), QPoint(200, 60)}) {
            t.Release(Qt::LeftButton, at.x(), at.y());
            QCOMPARE(t.Pens(), pens(1));
        }
        QCOMPARE(help.Count(), 0);
        // Right clicks off the rows: the plot always explains; above the rows the five-line charts stay
        // silent, the two-line ones explain.
        t.Release(Qt::RightButton, 200, 60);
        QCOMPARE(help.Count(), 1);
        QCOMPARE(help.LastText(), HelpOf(chart));
        QCOMPARE(help.LastRect(), HelpRectOf(chart));
        t.Release(Qt::RightButton, strip.LastX + 1, strip.RowY[0]);
        QCOMPARE(help.Count(), 2);
        t.Release(Qt::RightButton, strip.X, strip.AboveRows);
        QCOMPARE(help.Count(), fiveLines ? 2 : 3);
        // The middle button does nothing but close the balloon.
        const int closed = help.Hidden();
        t.Release(Qt::MiddleButton, strip.X, strip.RowY[0]);
        QCOMPARE(t.Pens(), pens(1));
        QCOMPARE(help.Hidden(), closed + 1);
    }

    void RateChartOnlyExplains_data() {
        QTest::addColumn<bool>("real");
        QTest::newRow("fake") << false;
        QTest::newRow("real") << true;
    }
    void RateChartOnlyExplains() {
        QFETCH(bool, real);
        TrendHost rig;
        TrendChartUnderTest t(rig.Host, 7, real);
        QVERIFY(t.Ready());
        const QString before = t.Pens();
        const HelpLog help(rig.Host);
        // Left anywhere, its legend entry included: nothing.
        t.Release(Qt::LeftButton, 580, 50);
        t.Release(Qt::LeftButton, 200, 60);
        QCOMPARE(help.Count(), 0);
        // Right anywhere: the help, and the balloon it replaces is not closed first.
        for (const QPoint at : {QPoint(580, 50), QPoint(200, 60)}) {
            t.Release(Qt::RightButton, at.x(), at.y());
            QCOMPARE(help.LastText(), HelpOf(7));
            QCOMPARE(help.LastRect(), HelpRectOf(7));
        }
        QCOMPARE(help.Count(), 2);
        QCOMPARE(help.Hidden(), 0);
        QCOMPARE(t.Pens(), before);
    }

    // The clicks reach a chart registered before they were attached too, and MSChart6 and MSChart8 keep
    // their own handlers.
    void AttachedToChartsRegisteredBefore() {
        GraphRig rig;
        FakeChartControl early(ChartDesignFor(4));
        rig.Window().RegisterChart(4, &early);
        rig.Window().AddHooks({.ChartRegistered = TrendChartRegisteredHandler(rig.Window())});
        early.ClickUp(kMouseLeft, 0, 8700, 1000);
        QCOMPARE(early.SeriesPenWidth(2), kHighlightPenWidth);
        QSignalSpy help(&rig.Window(), &MainWindow::HelpRequested);
        rig.OpenGraphs();
        rig.ClickControl(QStringLiteral("MSChart6"), Qt::RightButton);
        QCOMPARE(help.size(), 1);
        QVERIFY(help.last().at(0).toString().startsWith(QStringLiteral("This is the main graph.")));
        rig.Window().RegisterChart(4, nullptr);
    }

    // The selling screen's own chart, clicked through the window: its highlight and hidden line stay
    // over a turn and a visit elsewhere.
    void SellingChartKeepsItsPensOverATurn() {
        GraphRig rig;
        rig.MenuButton(2);
        QCOMPARE(int(rig.Window().CurrentPlace()), int(PlaceCode::Sell));
        auto* chart = rig.Window().Place(PlaceCode::Sell)->findChild<QtChartControl*>(QStringLiteral("MSChart1"));
        QVERIFY(chart != nullptr && chart->isVisible());
        const auto release = [&](Qt::MouseButton button, QPoint at) {
            const QPoint inWindow = chart->mapTo(&rig.Window(), at);
            QTest::mousePress(rig.Window().windowHandle(), button, {}, inWindow);
            QTest::mouseRelease(rig.Window().windowHandle(), button, {}, inWindow);
        };
        release(Qt::LeftButton, QPoint(570, 58));   // row 3
        release(Qt::RightButton, QPoint(570, 94));  // row 5 hidden
        QCOMPARE(chart->SeriesPenWidth(3), kHighlightPenWidth);
        QCOMPARE(chart->SeriesPenStyle(5), kPenStyleNone);
        const int month = rig.Game().CurrentMonth;
        rig.MenuButton(8);
        QCOMPARE(int(rig.Game().CurrentMonth), month + 1);
        rig.MenuButton(7);
        rig.MenuButton(2);
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->SeriesPenWidth(3), kHighlightPenWidth);
        for (int line : {1, 2, 4, 5}) QCOMPARE(chart->SeriesPenWidth(line), kNormalPenWidth);
        QCOMPARE(chart->SeriesPenStyle(5), kPenStyleNone);
        QCOMPARE(chart->SeriesPenStyle(3), kPenStyleSolid);
    }
};

QTEST_MAIN(TestTrendChartClicks)
#include "test_trend_chart_clicks.moc"
