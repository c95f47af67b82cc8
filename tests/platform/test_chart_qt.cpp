// The chart control on Qt Charts, drawn offscreen: what it reads back, where its legend lands, the twips
// a click reports, the labels its axes write, and that odd data and odd sizes still draw.
#include <QApplication>
#include <QImage>
#include <QtTest>
#include <cmath>
#include <memory>

#include "platform/chart/chart_design.h"
#include "platform/chart/chart_layout.h"
#include "platform/chart/chart_qt.h"
#include "platform/chart/chart_samples.h"

using namespace gusherton;

namespace {

// Builds the exact QColor of a design colour, so that painted pixels can be matched against it.
QColor Color(ChartRgb c) { return QColor(c.Red, c.Green, c.Blue); }

// Joins the label texts with '|' so a whole axis compares as one string.
QString Labels(const std::vector<ChartGeometry::Label>& labels) {
    QStringList out;
    for (const auto& l : labels) out << l.Text;
    return out.join(QLatin1Char('|'));
}

// Pixels of exactly this colour inside the rectangle.
int CountColor(const QImage& image, const QRect& area, QColor color) {
    int n = 0;
    // The area is clipped to the image first, so a strip above the plot that starts at a negative
    // y is simply cut short instead of being read outside the image.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // Comparing rgb() values treats alpha as opaque, so only the red, green and blue of a
            // pixel have to match.
            if (image.pixelColor(x, y).rgb() == color.rgb()) ++n;
        }
    }
    return n;
}

// Saves an image only when GUSHERTON_CHART_SNAPSHOT_DIR is set and not empty; otherwise the test
// writes nothing to disk.
void MaybeSave(const QImage& image, const char* name) {
    const QByteArray dir = qgetenv("GUSHERTON_CHART_SNAPSHOT_DIR");
    if (!dir.isEmpty()) image.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

}  // namespace

// Drives the real Qt widget, offscreen, so it runs under QTEST_MAIN with a full application
// instead of a GUI-less one.
class ChartQtTest : public QObject {
    Q_OBJECT

private slots:
    // The graph design has six columns. Row counts read back in any order, including 0 after 120.
    // The named highlight and normal widths come back as exactly 50 and 1.
    void ReadsBackWhatWasSet() {
        QtChartControl chart(ChartDesignFor(6));
        QCOMPARE(chart.objectName(), QStringLiteral("MSChart6"));
        QCOMPARE(chart.ColumnCount(), 6);
        for (const int rows : {12, 1, 120, 0, 36}) {
            chart.SetRowCount(rows);
            QCOMPARE(chart.RowCount(), rows);
        }
        chart.SetSeriesPenWidth(2, kHighlightPenWidth);
        QVERIFY(chart.SeriesPenWidth(2) == 50.0F);
        chart.SetSeriesPenWidth(2, kNormalPenWidth);
        QVERIFY(chart.SeriesPenWidth(2) == 1.0F);
        chart.SetSeriesPenStyle(5, kPenStyleNone);
        QCOMPARE(chart.SeriesPenStyle(5), kPenStyleNone);
        chart.SetValueAxisMaximum(2, 12.5);
        chart.SetValueAxisMinimum(2, -1);
        QCOMPARE(chart.ValueAxisMaximum(2), 12.5);
        QCOMPARE(chart.ValueAxisMinimum(2), -1.0);
        // PenPixels turns a pen width into drawn pixels. The highlight must come out at least two
        // and a half times the normal width, so it stays visible on screen.
        QVERIFY(QtChartControl::PenPixels(kHighlightPenWidth) >= 2.5 * QtChartControl::PenPixels(kNormalPenWidth));
    }

    // Every painted pixel of the legend lies where a click on it hits its own row, whatever the font.
    void LegendStaysInsideItsRows_data() {
        // A pixel size of 0 keeps the widget's default font. Any other size sets the named family
        // at that size, so that large, tiny and monospace text are all tried inside the same fixed
        // rows.
        QTest::addColumn<int>("chartNumber");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("products, default font") << 1 << QString() << 0;
        QTest::newRow("products, large serif") << 1 << "DejaVu Serif" << 30;
        QTest::newRow("products, tiny") << 2 << "DejaVu Sans" << 5;
        QTest::newRow("crude, default font") << 3 << QString() << 0;
        QTest::newRow("refineries, large mono") << 4 << "DejaVu Sans Mono" << 26;
        QTest::newRow("storage units, default") << 5 << QString() << 0;
    }
    void LegendStaysInsideItsRows() {
        QFETCH(int, chartNumber);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        const ChartDesign design = ChartDesignFor(chartNumber);
        QtChartControl chart(design);
        if (pixelSize > 0) {
            QFont f(family);
            f.setPixelSize(pixelSize);
            chart.setFont(f);
        }
        // Charts 1 and 2 get trend samples. The others get facility samples with series 1
        // highlighted, so the wide sample pen must also stay inside its row.
        if (chartNumber <= 2) {
            FillSampleTrendChart(chart);
        } else {
            FillSampleFacilityChart(chart);
            chart.SetSeriesPenWidth(1, kHighlightPenWidth);
        }
        const QImage image = chart.Render();
        if (chartNumber == 1 && pixelSize == 0) MaybeSave(image, "test_trend_chart.png");

        const QColor background = Color(kChartBackground);
        // The strip starts at the first pixel column right of the laid-out plot. The plot ends at
        // 8200 twips, and 8200 / 15 = 546.67 rounds up to 547.
        const int stripLeft = static_cast<int>(std::ceil(kTrendPlotRect.MaxX / kTwipsPerPixel));
        // The counts are indexed by series number, so slot 0 goes unused.
        std::vector<int> colourPixels(static_cast<std::size_t>(design.ColumnCount) + 1, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = stripLeft; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.rgb() == background.rgb()) continue;
                // A pixel is turned into twips from its top-left corner, the same way a click
                // reports its position.
                const int row = LegendRowAt(design, x * kTwipsPerPixel, y * kTwipsPerPixel);
                QVERIFY2(row != 0,
                         qPrintable(QStringLiteral("legend pixel outside every row at %1, %2").arg(x).arg(y)));
                for (int k = 1; k <= design.ColumnCount; ++k) {
                    if (c.rgb() == Color(design.SeriesColors[static_cast<std::size_t>(k - 1)]).rgb()) {
                        // White text cannot pass for the white series: the legend text is a shade darker.
                        QVERIFY2(row == k, qPrintable(QStringLiteral("series %1 colour in row %2").arg(k).arg(row)));
                        ++colourPixels[static_cast<std::size_t>(k)];
                    }
                }
            }
        }
        // Each series must paint at least one pixel of its own colour, so an entry that vanished
        // entirely fails here.
        for (int k = 1; k <= design.ColumnCount; ++k) {
            QVERIFY2(colourPixels[static_cast<std::size_t>(k)] > 0,
                     qPrintable(QStringLiteral("no entry for %1").arg(k)));
        }
        // Each entry's text is drawn (not elided away to nothing) in its row.
        for (const auto& e : chart.Geometry().Legend) {
            QVERIFY(!e.Text.isEmpty());
            const QRectF row = e.Row;
            // Both the sample and the text rectangle must lie within the entry's row, as well as
            // the painted pixels checked above.
            QVERIFY(row.contains(e.TextRect) && row.contains(e.Sample));
        }
    }

    // Excluding series 5 leaves four legend entries. The entry for series 4 stays in the legend
    // although its line is off, and it is flagged LineHidden.
    void HiddenLineKeepsItsLegendEntry() {
        QtChartControl chart(ChartDesignFor(1));
        FillSampleTrendChart(chart);  // series 4's line switched off
        chart.SetSeriesExcluded(5, true);
        const QImage image = chart.Render();
        const auto& legend = chart.Geometry().Legend;
        QCOMPARE(legend.size(), std::size_t{4});
        const auto entry4 = std::find_if(legend.begin(), legend.end(), [](const auto& e) { return e.Series == 4; });
        QVERIFY(entry4 != legend.end());
        QVERIFY(entry4->LineHidden);
        QCOMPARE(entry4->Text, QStringLiteral("Oil"));
        const QColor tan = Color(ChartDesignFor(1).SeriesColors[3]);
        QVERIFY(CountColor(image, entry4->Row.toAlignedRect(), tan) > 0);            // the entry is drawn
        QCOMPARE(CountColor(image, chart.Geometry().Plot.toAlignedRect(), tan), 0);  // the line is not
        // The excluded series has neither an entry nor a line.
        const QColor lightRed = Color(ChartDesignFor(1).SeriesColors[4]);
        QCOMPARE(CountColor(image, image.rect(), lightRed), 0);
        // Style 1 brings the line back.
        chart.SetSeriesPenStyle(4, kPenStyleSolid);
        // More than 20 tan pixels must appear in the plot, so a few stray antialiasing pixels
        // cannot pass for the line coming back.
        QVERIFY(CountColor(chart.Render(), chart.Geometry().Plot.toAlignedRect(), tan) > 20);
    }

    // Both series are held at 0.25 and 0.08 under a maximum of 0.3, so series 1's white line runs
    // flat inside the plot. Its pixel count must more than triple when the line is highlighted,
    // and only the first legend entry then shows as highlighted.
    void HighlightedLineIsClearlyWider() {
        QtChartControl chart(ChartDesignFor(3));
        chart.SetRowCount(12);
        for (int r = 1; r <= 12; ++r) {
            chart.SetDataPoint(r, 1, 0.25);
            chart.SetDataPoint(r, 2, 0.08);
        }
        chart.SetValueAxisMaximum(1, 0.3);
        const QColor white = Color(ChartDesignFor(3).SeriesColors[0]);
        const int thin = CountColor(chart.Render(), chart.Geometry().Plot.toAlignedRect(), white);
        chart.SetSeriesPenWidth(1, kHighlightPenWidth);
        const int wide = CountColor(chart.Render(), chart.Geometry().Plot.toAlignedRect(), white);
        QVERIFY2(wide > 3 * thin && thin > 0, qPrintable(QStringLiteral("%1 vs %2").arg(wide).arg(thin)));
        QVERIFY(chart.Geometry().Legend.front().Highlighted);
        QVERIFY(!chart.Geometry().Legend.back().Highlighted);
    }

    // A value at the axis' maximum, or at its minimum, is drawn whole: its dot (a single month) or its
    // line, wide when highlighted, reaches past the plot's edge instead of being cut in half by it. The
    // axis keeps the maximum and minimum it was given.
    void TheHighestAndLowestPointsAreDrawnWhole_data() {
        // Each case gives a design, a number of rows, and whether series 1 is drawn with the
        // highlight pen.
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("trend chart, month 1") << 2 << 1 << false;
        QTest::newRow("trend chart, highlighted month 1") << 2 << 1 << true;
        QTest::newRow("trend chart, a year, highlighted") << 3 << 12 << true;
        QTest::newRow("graph, highlighted") << 6 << 24 << true;
    }
    void TheHighestAndLowestPointsAreDrawnWhole() {
        QFETCH(int, design);
        QFETCH(int, rows);
        QFETCH(bool, highlighted);
        QtChartControl chart(ChartDesignFor(design));
        // The graph is sized 617 by 385 and the trend charts 617 by 122.
        chart.Move(0, 0, 617, design == 6 ? 385 : 122);
        chart.SetRowCount(rows);
        // Every series except series 1 is excluded, so only series 1's colour can reach past the
        // plot's edges.
        for (int k = 2; k <= ChartDesignFor(design).ColumnCount; ++k) chart.SetSeriesExcluded(k, true);
        // Odd rows hold 0.3 and even rows 0.1, so the line touches both the maximum and the
        // minimum. For a single row the minimum is 0 instead, so only the top is tested.
        for (int r = 1; r <= rows; ++r) chart.SetDataPoint(r, 1, r % 2 == 1 ? 0.3 : 0.1);
        for (int a : {kPrimaryValueAxis, kSecondaryValueAxis}) {
            chart.SetValueAxisMaximum(a, 0.3);
            chart.SetValueAxisMinimum(a, rows == 1 ? 0 : 0.1);
        }
        if (highlighted) chart.SetSeriesPenWidth(1, kHighlightPenWidth);
        const QImage image = chart.Render();
        MaybeSave(image, "highest_point.png");
        const ChartGeometry& g = chart.Geometry();
        // The axis keeps exactly the bounds it was given, with no padding added to make room for
        // the line.
        QCOMPARE(g.Range.High, 0.3);
        QCOMPARE(g.Range.Low, rows == 1 ? 0.0 : 0.1);
        const QColor colour = Color(ChartDesignFor(design).SeriesColors[0]);
        const QRect plot = g.Plot.toAlignedRect();
        // A strip 4 pixels high directly above the plot must contain the series colour, which
        // shows the line's width spills past the top edge.
        const QRect above(plot.left(), plot.top() - 4, plot.width(), 4);
        QVERIFY2(CountColor(image, above, colour) > 0, "the top is cut off");
        if (rows > 1) {
            // A strip 2 pixels high directly below the plot is checked the same way, whenever the
            // line reaches down to the minimum.
            const QRect below(plot.left(), plot.bottom() + 1, plot.width(), 2);
            QVERIFY2(CountColor(image, below, colour) > 0, "the bottom is cut off");
        }
    }

    // A release over the chart reports its position in twips, 15 to a pixel, from the chart's corner;
    // the rows of the legend are hit exactly at their edges.
    void ClickReportsTwips_data() {
        // Pixel (554, 15) becomes 554 × 15 = 8310 and 15 × 15 = 225 twips, which is exactly the
        // top-left corner of chart 1's row 1. Pixel 553 becomes 8295, just left of the rows, and
        // 602 becomes 9030, past the right edge at 9015.
        QTest::addColumn<int>("chartNumber");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("row");
        QTest::newRow("1: row 1 top edge") << 1 << QPoint(554, 15) << 1;
        QTest::newRow("1: above row 1") << 1 << QPoint(554, 14) << 0;
        QTest::newRow("1: row 1 bottom edge") << 1 << QPoint(580, 30) << 1;
        QTest::newRow("1: row 2 top") << 1 << QPoint(580, 31) << 2;
        QTest::newRow("1: row 2 bottom edge") << 1 << QPoint(601, 48) << 2;
        QTest::newRow("1: row 3 top") << 1 << QPoint(601, 49) << 3;
        QTest::newRow("1: row 3 bottom edge") << 1 << QPoint(560, 68) << 3;
        QTest::newRow("1: row 4 top") << 1 << QPoint(560, 69) << 4;
        QTest::newRow("1: row 4 bottom edge") << 1 << QPoint(560, 84) << 4;
        QTest::newRow("1: row 5 top") << 1 << QPoint(560, 85) << 5;
        QTest::newRow("1: row 5 bottom edge") << 1 << QPoint(560, 104) << 5;
        QTest::newRow("1: below row 5") << 1 << QPoint(560, 105) << 0;
        QTest::newRow("1: left of the rows") << 1 << QPoint(553, 20) << 0;
        QTest::newRow("1: right of the rows") << 1 << QPoint(602, 20) << 0;
        QTest::newRow("1: on the plot") << 1 << QPoint(300, 60) << 0;
        // Chart 3's edges follow the same rule. Pixel 41 × 15 = 615 lies above row 1 at 630, 60 ×
        // 15 = 900 lies in row 2, and 609 × 15 = 9135 lies past the right edge at 9120.
        QTest::newRow("3: row 1 top edge") << 3 << QPoint(556, 42) << 1;
        QTest::newRow("3: above row 1") << 3 << QPoint(556, 41) << 0;
        QTest::newRow("3: row 1 bottom edge") << 3 << QPoint(608, 59) << 1;
        QTest::newRow("3: row 2 top") << 3 << QPoint(608, 60) << 2;
        QTest::newRow("3: row 2 bottom edge") << 3 << QPoint(570, 80) << 2;
        QTest::newRow("3: below row 2") << 3 << QPoint(570, 81) << 0;
        QTest::newRow("3: left of the rows") << 3 << QPoint(555, 50) << 0;
        QTest::newRow("3: right of the rows") << 3 << QPoint(609, 50) << 0;
    }
    void ClickReportsTwips() {
        QFETCH(int, chartNumber);
        QFETCH(QPoint, pixel);
        QFETCH(int, row);
        const ChartDesign design = ChartDesignFor(chartNumber);
        QtChartControl chart(design);
        chart.show();
        std::vector<ChartMouseEvent> seen;
        chart.SetMouseUpHandler([&](const ChartMouseEvent& e) { seen.push_back(e); });
        // The first release uses the left button with no keys. The second uses the right button
        // with Shift and Ctrl, which must come through as the combined mask kShiftKey | kCtrlKey.
        QTest::mouseRelease(chart.viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
        QTest::mouseRelease(chart.viewport(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, pixel);
        QCOMPARE(seen.size(), std::size_t{2});
        QCOMPARE(seen[0].Button, kMouseLeft);
        QCOMPARE(seen[0].Shift, 0);
        QCOMPARE(seen[1].Button, kMouseRight);
        QCOMPARE(seen[1].Shift, kShiftKey | kCtrlKey);
        // The coordinates are exactly the pixel times 15, with no rounding and no offset from the
        // viewport.
        QCOMPARE(seen[0].X, static_cast<float>(pixel.x() * 15));
        QCOMPARE(seen[0].Y, static_cast<float>(pixel.y() * 15));
        QCOMPARE(LegendRowAt(design, seen[0].X, seen[0].Y), row);
    }

    // Clicking the middle of each painted entry hits that entry's row.
    void ClickOnEachEntryHitsItsRow() {
        // Charts 1 to 5 each show one legend entry per column. The centre of each entry's sample,
        // and the centre of its text, must both hit that entry's series.
        for (const int number : {1, 2, 3, 4, 5}) {
            const ChartDesign design = ChartDesignFor(number);
            QtChartControl chart(design);
            chart.show();
            ChartMouseEvent last;
            chart.SetMouseUpHandler([&](const ChartMouseEvent& e) { last = e; });
            // The geometry is synced before it is read, so the legend rectangles used for the
            // clicks match what is drawn.
            chart.Sync();
            QCOMPARE(static_cast<int>(chart.Geometry().Legend.size()), design.ColumnCount);
            for (const auto& e : chart.Geometry().Legend) {
                for (const QRectF part : {e.Sample, e.TextRect}) {
                    QTest::mouseRelease(chart.viewport(), Qt::LeftButton, Qt::NoModifier, part.center().toPoint());
                    QCOMPARE(LegendRowAt(design, last.X, last.Y), e.Series);
                }
            }
        }
    }

    void ValueLabelsFollowThePattern_data() {
        QTest::addColumn<int>("chartNumber");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("labels");
        QTest::newRow("rate, 6.5% to 8%") << 7 << 0.065 << 0.08 << "6.50%|6.75%|7.00%|7.25%|7.50%|7.75%|8.00%";
        // No step finer than the pattern's last place, 0.01%.
        QTest::newRow("rate, around 7.25%") << 7 << 0.0724 << 0.0726 << "7.24%|7.25%|7.26%";
        // At 0 to 8%, the labels step by 2.00% and not by the 0.25% of the 6.5%-to-8% case.
        QTest::newRow("rate, 0 to 8%") << 7 << 0.0 << 0.08 << "0.00%|2.00%|4.00%|6.00%|8.00%";
        QTest::newRow("per gallon") << 1 << 0.0 << 1.3 << "$0.000|$0.250|$0.500|$0.750|$1.000|$1.250";
        QTest::newRow("facility") << 4 << 0.0 << 1334000.0 << "$0|$250,000|$500,000|$750,000|$1,000,000|$1,250,000";
        QTest::newRow("graph") << 6 << -1234.57 << 38000.0 << "0.00|10,000.00|20,000.00|30,000.00";
    }
    void ValueLabelsFollowThePattern() {
        QFETCH(int, chartNumber);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, labels);
        // All eight charts are created so that InitChartLayout sets each chart's pattern just as a
        // new game does. Slot 0 stays empty.
        std::array<std::unique_ptr<QtChartControl>, 9> charts;
        ChartControlSet set{};
        for (int n = 1; n <= 8; ++n) {
            charts[static_cast<std::size_t>(n)] = std::make_unique<QtChartControl>(ChartDesignFor(n));
            set[static_cast<std::size_t>(n)] = charts[static_cast<std::size_t>(n)].get();
        }
        InitChartLayout(set);
        QtChartControl& chart = *charts[static_cast<std::size_t>(chartNumber)];
        // Only axis 1 gets bounds here, and three rows are enough to lay the axis out.
        chart.SetRowCount(3);
        chart.SetValueAxisMaximum(1, maximum);
        chart.SetValueAxisMinimum(1, minimum);
        chart.Sync();
        QCOMPARE(Labels(chart.Geometry().ValueLabels), labels);
        // The labels sit left of the plot; a trend chart's plot fills the laid-out rectangle of the new game.
        const QRectF plot = chart.Geometry().Plot;
        if (chartNumber != 6) {
            // Converted to pixels, the laid-out rectangle is 200/15 to 8200/15 across and ends at
            // 1650/15 = 110 down. A trend chart's plot must start to the right of that left edge
            // and end within the rest of it.
            QVERIFY(plot.left() > 200.0 / 15 && plot.right() <= 8200.0 / 15 && plot.bottom() < 1650.0 / 15);
        }
        // Each label's right edge must lie at or left of the plot's left edge, so no value label
        // reaches into the plot.
        for (const auto& label : chart.Geometry().ValueLabels) QVERIFY(label.Rect.right() <= plot.left());
    }

    // The graph sample labels every 20th of its 120 rows, which gives rows 1, 21, 41, 61, 81 and
    // 101. It also draws six ticks.
    void CategoryLabelsAtTheirSpacing() {
        QtChartControl chart(ChartDesignFor(6));
        FillSampleGraphChart(chart);  // 120 rows, every 20th, fixed layout
        const QImage image = chart.Render();
        MaybeSave(image, "test_graph_chart.png");
        QCOMPARE(chart.Geometry().LabelRows, (std::vector<int>{1, 21, 41, 61, 81, 101}));
        QCOMPARE(Labels(chart.Geometry().CategoryLabels),
                 QStringLiteral("  Jan 2001|  Sep 2002|  May 2004|  Jan 2006|  Sep 2007|  May 2009"));
        QCOMPARE(chart.Geometry().TickRows.size(), std::size_t{6});

        // Every row asked for: fixed layout leaves out what would overlap, automatic layout thins evenly.
        for (const bool automatic : {false, true}) {
            // Spacing 1 asks for a label on every row. The check below requires fewer than 60 of
            // them to be placed, with each label ending before the next begins.
            chart.SetCategoryAxisSpacing(1, 1);
            chart.SetCategoryLabelsAutoLayout(automatic);
            chart.Sync();
            const auto& placed = chart.Geometry().CategoryLabels;
            QVERIFY(placed.size() >= 4 && placed.size() < 60);
            for (std::size_t i = 1; i < placed.size(); ++i) {
                QVERIFY(placed[i - 1].Rect.right() < placed[i].Rect.left());
            }
            if (automatic) {
                const auto& rows = chart.Geometry().LabelRows;
                const int step = rows[1] - rows[0];
                // Under automatic layout, the gaps between labelled rows must all equal the first
                // gap.
                for (std::size_t i = 1; i < rows.size(); ++i) QCOMPARE(rows[i] - rows[i - 1], step);
            }
        }
    }

    // Each case draws charts 1, 6 and 8 with an awkward row count, axis range, value or size, and
    // then checks only that the result is sane.
    void OddDataAndSizesDrawWithoutFault_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<QSize>("size");
        QTest::newRow("maximum equals minimum") << 12 << 5.0 << 5.0 << 5.0 << QSize(617, 122);
        QTest::newRow("both zero, no data") << 0 << 0.0 << 0.0 << 0.0 << QSize(617, 185);
        QTest::newRow("a single row") << 1 << 0.0 << 1.3 << 1.0 << QSize(617, 122);
        QTest::newRow("maximum below minimum") << 6 << 3.0 << -3.0 << 1.0 << QSize(617, 122);
        QTest::newRow("huge values") << 12 << -1e300 << 1e300 << 1e299 << QSize(617, 122);
        QTest::newRow("not a number") << 12 << 0.0 << 1.0 << std::nan("") << QSize(617, 122);
        QTest::newRow("no size") << 12 << 0.0 << 1.0 << 0.5 << QSize(0, 0);
        QTest::newRow("one pixel") << 1 << 0.0 << 1.0 << 0.5 << QSize(1, 1);
        QTest::newRow("the most rows") << 32767 << 0.0 << 1.0 << 0.5 << QSize(617, 385);
    }
    void OddDataAndSizesDrawWithoutFault() {
        QFETCH(int, rows);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(QSize, size);
        for (const int number : {1, 6, 8}) {
            if (rows > 1000 && number != 6) continue;  // the most rows once is enough (and slow as bars)
            QtChartControl chart(ChartDesignFor(number));
            chart.Move(0, 0, size.width(), size.height());
            chart.SetRowCount(rows);
            // Labels and data are written to at most the first 240 rows. The 32767-row case is
            // therefore mostly empty cells.
            for (int r = 1; r <= std::min(chart.RowCount(), 240); ++r) {
                chart.SetRowLabel(r, 1, std::string("M").append(std::to_string(r)));
                for (int k = 1; k <= chart.ColumnCount(); ++k) chart.SetDataPoint(r, k, value);
            }
            chart.SetValueAxisMaximum(1, maximum);
            chart.SetValueAxisMinimum(1, minimum);
            const QImage image = chart.Render();
            // The image always has the size that was asked for, even 0 by 0.
            QCOMPARE(image.size(), size);
            const ChartGeometry& g = chart.Geometry();
            // The drawn range always has high above low, even when the maximum equals the minimum
            // or lies below it. The plot's size also stays finite.
            QVERIFY(g.Range.High > g.Range.Low);
            QVERIFY(std::isfinite(g.Plot.width()) && std::isfinite(g.Plot.height()));
            if (rows == 1 && size.width() > 100 && number == 1) {
                // A single month shows as a dot (the last series' dot lies on top of the others).
                QVERIFY(CountColor(image, g.Plot.toAlignedRect(), Color(ChartDesignFor(1).SeriesColors[4])) > 4);
            }
        }
    }

    // A huge rectangle and an empty one, 500,500 to 500,500, both still render at the design's own
    // 617 by 122 pixels.
    void ALayoutRectangleFarOutsideStillDraws() {
        QtChartControl chart(ChartDesignFor(3));
        chart.SetPlotAutoLayout(false);
        chart.SetPlotLayoutRect({-1e12, -1e12, 1e12, 1e12});
        chart.SetRowCount(2);
        QCOMPARE(chart.Render().size(), QSize(617, 122));
        chart.SetPlotLayoutRect({500, 500, 500, 500});  // empty
        QCOMPARE(chart.Render().size(), QSize(617, 122));
    }

    // The progress chart renders at 161 by 169 and shows one category label. Both of its series
    // colours fill more than 50 pixels of the plot.
    void ProgressChartDrawsItsBars() {
        QtChartControl chart(ChartDesignFor(8));
        FillSampleProgressChart(chart);
        const QImage image = chart.Render();
        MaybeSave(image, "test_progress_chart.png");
        QCOMPARE(image.size(), QSize(161, 169));
        QCOMPARE(Labels(chart.Geometry().CategoryLabels), QStringLiteral("12.35% of billionaire"));
        QVERIFY(CountColor(image, chart.Geometry().Plot.toAlignedRect(), Color(ChartDesignFor(8).SeriesColors[0])) >
                50);
        QVERIFY(CountColor(image, chart.Geometry().Plot.toAlignedRect(), Color(ChartDesignFor(8).SeriesColors[1])) >
                50);
        // The way covered reads bright, the half still to go dim, so a new company's chart is no full bar.
        QVERIFY(Color(ChartDesignFor(8).SeriesColors[0]).lightness() >
                2 * Color(ChartDesignFor(8).SeriesColors[1]).lightness());
    }

    // The chart is a child of a 640 by 444 screen, and Move works in that screen's pixels. When
    // its height grows from 185 to 385, the plot must grow by more than 150 pixels.
    void MoveAndVisibility() {
        QWidget screen;
        screen.resize(640, 444);
        auto* chart = new QtChartControl(ChartDesignFor(6), &screen);
        chart->Move(8, 240, 617, 185);
        screen.show();
        chart->Sync();
        const double normalHeight = chart->Geometry().Plot.height();
        chart->Move(chart->Left(), 40, chart->Width(), 385);
        QCOMPARE(chart->Left(), 8);
        QCOMPARE(chart->Top(), 40);
        QCOMPARE(chart->Width(), 617);
        QCOMPARE(chart->Height(), 385);
        // The chart lays its plot out again for the new size straight away.
        QVERIFY(chart->Geometry().Plot.height() > normalHeight + 150);
        chart->SetVisible(false);
        QVERIFY(!chart->IsVisible());
        chart->SetVisible(true);
        QVERIFY(chart->IsVisible());
        // A fixed layout rectangle stays where it was put, whatever the size.
        chart->SetPlotAutoLayout(false);
        chart->SetPlotLayoutRect(kTrendPlotRect);
        chart->Sync();
        // kTrendPlotRect converted to pixels is 200/15, 100/15 to 8200/15, 110. A fixed rectangle
        // stays there even after the resize above.
        QVERIFY(chart->Geometry().LayoutRect == QRectF(QPointF(200.0 / 15, 100.0 / 15), QPointF(8200.0 / 15, 110)));
    }

    // Writing data does not update the geometry straight away. Only after the event loop runs does
    // the range cover 470, widened outward to 0..500.
    void DataIsDrawnOnceTheEventLoopRuns() {
        QtChartControl chart(ChartDesignFor(0));
        chart.SetRowCount(3);
        chart.SetDataPoint(2, 1, 470);
        QVERIFY(chart.Geometry().Range.High < 470);  // not yet
        QCoreApplication::processEvents();
        QCOMPARE(chart.Geometry().Range.High, 500.0);
        QCOMPARE(chart.Geometry().Range.Low, 0.0);
    }

    // The handler clears itself during the first release, so the second release reaches no handler
    // and the count stays at 1.
    void HandlerMayReplaceItself() {
        QtChartControl chart(ChartDesignFor(1));
        chart.show();
        int calls = 0;
        chart.SetMouseUpHandler([&](const ChartMouseEvent&) {
            ++calls;
            chart.SetMouseUpHandler({});
        });
        QTest::mouseRelease(chart.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(chart.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(calls, 1);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need in order to draw.
QTEST_MAIN(ChartQtTest)
#include "test_chart_qt.moc"
