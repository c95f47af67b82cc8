// The stand-in chart of a screen hidden at start-up: it answers as the real chart would before the
// real one exists, builds it the first time it shows, hands it everything set so far, and then keeps
// both in step.
#include <QApplication>
#include <QtTest>
#include <functional>

#include "platform/chart/chart_design.h"
#include "platform/chart/chart_layout.h"
#include "platform/chart/chart_lazy.h"
#include "platform/chart/chart_qt.h"

using namespace gusherton;

namespace {

// One screen's worth of settings, applied the same way to any chart.
void Fill(ChartControl& chart) {
    // Running this same sequence on both charts means that any difference CompareReads finds comes
    // from the charts, not from what was set.
    chart.SetRowCount(3);
    chart.SetRowLabel(2, 1, "Feb");
    chart.SetDataPoint(1, 1, 120.5);
    chart.SetDataPoint(3, 2, 7, 1);
    chart.SetCurrentRow(2);
    chart.SetCurrentColumn(2);
    chart.SetCurrentData("42.25");
    chart.SetCurrentRowLabel("Mar");
    chart.SetSeriesExcluded(3, true);
    chart.SetSeriesPenWidth(1, kHighlightPenWidth);
    chart.SetSeriesPenStyle(2, 0);
    chart.SetCategoryAxisSpacing(2, 1);
    chart.SetCategoryLabelsAutoLayout(false);
    chart.SetValueAxisMaximum(1, 500);
    chart.SetValueAxisMinimum(1, -20);
    chart.SetValueAxisLabelFormat(1, "$0.000");
    chart.SetPlotAutoLayout(false);
    chart.SetPlotLayoutRect(kTrendPlotRect);
}

// Every read of the two charts agrees.
void CompareReads(const ChartControl& a, const ChartControl& b) {
    // Rows, columns and series are counted from 1. Only value axis 1 is compared, the only one
    // Fill sets.
    QCOMPARE(a.RowCount(), b.RowCount());
    QCOMPARE(a.ColumnCount(), b.ColumnCount());
    for (int row = 1; row <= a.RowCount(); ++row) {
        QCOMPARE(a.RowLabel(row), b.RowLabel(row));
        for (int column = 1; column <= a.ColumnCount(); ++column)
            QCOMPARE(a.DataPoint(row, column), b.DataPoint(row, column));
    }
    QCOMPARE(a.CurrentRow(), b.CurrentRow());
    QCOMPARE(a.CurrentColumn(), b.CurrentColumn());
    QCOMPARE(a.CurrentData(), b.CurrentData());
    QCOMPARE(a.CurrentRowLabel(), b.CurrentRowLabel());
    for (int series = 1; series <= a.ColumnCount(); ++series) {
        QCOMPARE(a.SeriesExcluded(series), b.SeriesExcluded(series));
        QCOMPARE(a.SeriesPenWidth(series), b.SeriesPenWidth(series));
        QCOMPARE(a.SeriesPenStyle(series), b.SeriesPenStyle(series));
    }
    QCOMPARE(a.CategoryLabelSpacing(), b.CategoryLabelSpacing());
    QCOMPARE(a.CategoryTickSpacing(), b.CategoryTickSpacing());
    QCOMPARE(a.CategoryLabelsAutoLayout(), b.CategoryLabelsAutoLayout());
    QCOMPARE(a.ValueAxisMaximum(1), b.ValueAxisMaximum(1));
    QCOMPARE(a.ValueAxisMinimum(1), b.ValueAxisMinimum(1));
    QCOMPARE(a.ValueAxisLabelFormat(1), b.ValueAxisLabelFormat(1));
    QCOMPARE(a.PlotAutoLayout(), b.PlotAutoLayout());
    QVERIFY(a.PlotLayoutRect() == b.PlotLayoutRect());
}

}  // namespace

class ChartLazyTest : public QObject {
    Q_OBJECT

private slots:
    void AnswersAsTheRealChartBeforeAndAfterItIsBuilt() {
        for (int number : {1, 6, 8}) {
            QWidget screen;
            screen.resize(640, 444);
            auto* lazy = new LazyChartControl(ChartDesignFor(number), &screen);
            QtChartControl real(ChartDesignFor(number));
            QCOMPARE(lazy->objectName(), real.objectName());
            CompareReads(*lazy, real);  // the chart design's initial data
            lazy->SetVisible(false);
            screen.show();
            Fill(*lazy);
            Fill(real);
            QVERIFY(!lazy->Built());  // hidden: nothing built yet
            CompareReads(*lazy, real);
            // Shown, it builds the real chart with everything set so far.
            lazy->SetVisible(true);
            QVERIFY(lazy->Built());
            // The built chart must read as the real one, which shows that the settings made while
            // it was hidden were handed on.
            CompareReads(*lazy->Chart(), real);
            // From then on both follow each change.
            lazy->SetDataPoint(2, 1, 300);
            real.SetDataPoint(2, 1, 300);
            CompareReads(*lazy, real);
            CompareReads(*lazy->Chart(), real);
        }
    }

    void RealChartFillsTheStandInWhereverItIsMoved() {
        QWidget screen;
        screen.resize(640, 444);
        auto* lazy = new LazyChartControl(ChartDesignFor(8), &screen);
        lazy->Move(471, 72, 161, 220);
        screen.show();
        QtChartControl* chart = lazy->Chart();
        QCOMPARE(lazy->Chart(), chart);  // built once
        QCOMPARE(chart->geometry(), QRect(0, 0, 161, 220));
        lazy->Move(8, 40, 617, 385);
        QCOMPARE(lazy->Left(), 8);
        QCOMPARE(lazy->Top(), 40);
        QCOMPARE(chart->geometry(), QRect(0, 0, 617, 385));
        lazy->SetVisible(false);
        QVERIFY(!lazy->IsVisible());
    }

    void HandlerSetBeforeBuildingHearsAClick() {
        QWidget screen;
        screen.resize(640, 444);
        auto* lazy = new LazyChartControl(ChartDesignFor(8), &screen);
        lazy->Move(471, 72, 161, 220);
        int buttons = 0;
        lazy->SetMouseUpHandler([&](const ChartMouseEvent& event) { buttons |= event.Button; });
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QtChartControl* chart = lazy->Chart();
        QTest::mouseClick(chart->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(40, 40));
        QCOMPARE(buttons, kMouseRight);
    }
};

QTEST_MAIN(ChartLazyTest)
#include "test_chart_lazy.moc"
