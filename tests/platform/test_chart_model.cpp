// The chart's state and scale rules, the recording fake the screens' tests use, the trend charts'
// legend rows and the new game's chart layout: everything about the chart that needs no drawing.
#include <QtTest>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fakes/chart_fake.h"
#include "numeric/number_format.h"
#include "platform/chart/chart_design.h"
#include "platform/chart/chart_layout.h"
#include "platform/chart/chart_scale.h"
#include "platform/chart/chart_state.h"

using namespace gusherton;

namespace {

// Formats each tick with FormatNumber under the one pattern and keeps the ticks' order, so a scale
// test compares the text a reader would see instead of raw doubles that differ in the last bits.
std::vector<std::string> Labels(const std::vector<double>& ticks, const char* pattern) {
    std::vector<std::string> out;
    for (const double v : ticks) out.push_back(FormatNumber(v, pattern));
    return out;
}

// Joins with '|' so a whole label list compares as one QString, and QCOMPARE prints both lists in
// full when they differ.
QString Join(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& s : items) list << QString::fromStdString(s);
    return list.join(QLatin1Char('|'));
}

}  // namespace

// Tests the chart model without drawing anything, which is why the file ends with
// QTEST_GUILESS_MAIN instead of QTEST_MAIN.
class ChartModelTest : public QObject {
    Q_OBJECT

private slots:
    // The rows show that the count is clamped to 0..32767 instead of being rejected: -3 reads back
    // 0 and 40000 reads back 32767, while 32767 itself still passes unchanged.
    void RowCountReadsBack_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("readBack");
        QTest::newRow("a year") << 12 << 12;
        QTest::newRow("first month") << 1 << 1;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("whole game") << 120 << 120;
        QTest::newRow("16-bit top") << 32767 << 32767;
        QTest::newRow("negative") << -3 << 0;
        QTest::newRow("beyond 16 bits") << 40000 << 32767;
    }
    void RowCountReadsBack() {
        QFETCH(int, set);
        QFETCH(int, readBack);
        FakeChartControl chart(ChartDesignFor(6));
        // The count starts at 7 so that each case must overwrite an earlier nonzero count. Because
        // of this, the 0 read back for -3 shows the negative count replaced the old one instead of
        // being ignored.
        chart.SetRowCount(7);
        chart.SetRowCount(set);
        QCOMPARE(chart.RowCount(), readBack);
    }

    // ChartState(2) has two data columns. Column 2 is filled with r * 1.5, so row 6 holds 6 * 1.5
    // = 9.0, which the checks below expect to survive both a shrink and a regrowth.
    void GridKeepsLabelsAndClearsReturningRows() {
        ChartState s(2);
        s.SetRowCount(12);
        for (int r = 1; r <= 12; ++r) {
            QVERIFY(s.SetRowLabel(r, 1, std::string("R").append(std::to_string(r))));
            QVERIFY(s.SetDataPoint(r, 2, r * 1.5, false));
        }
        // After shrinking to 6 rows, rows 7..12 are outside the grid, so writes to them fail and
        // their labels read back empty even though they were set before.
        s.SetRowCount(6);
        QCOMPARE(s.DataPoint(6, 2), 9.0);
        QVERIFY(!s.SetDataPoint(7, 1, 1, false));  // outside the grid now
        QCOMPARE(s.RowLabel(7), std::string());
        // Growing to 36 rows brings rows 7..36 back. The checks after this show that the old label
        // of row 7 reappears while its data, and the data of the new rows up to 36, reads 0.
        s.SetRowCount(36);
        // A row that comes back has no data, but keeps its label (only every 6th row is relabelled).
        QCOMPARE(s.DataPoint(7, 2), 0.0);
        QCOMPARE(s.DataPoint(36, 2), 0.0);
        QCOMPARE(s.RowLabel(7), std::string("R7"));
        QCOMPARE(s.DataPoint(6, 2), 9.0);
        // Only label level 1, and only the columns its ChartDesign has.
        QVERIFY(!s.SetRowLabel(1, 2, "x"));
        // Column 3 is beyond the two columns of ChartState(2), and row 0 and column 0 are rejected
        // too, so both indices run from 1.
        QVERIFY(!s.SetDataPoint(1, 3, 1, false));
        QVERIFY(!s.SetDataPoint(0, 1, 1, false));
        QVERIFY(!s.SetDataPoint(1, 0, 1, false));
    }

    // Three kinds of point are not counted as data: one written with the no-value flag set, a NaN
    // and an infinity. DataRange still counts the zeros that fill unwritten cells of an included
    // column.
    void NoValueAndNonFinitePointsAreNotData() {
        ChartState s(2);
        s.SetRowCount(3);
        s.SetDataPoint(1, 1, 5, false);
        s.SetDataPoint(2, 1, -7, true);
        s.SetDataPoint(3, 1, std::nan(""), false);
        s.SetDataPoint(1, 2, INFINITY, false);
        QVERIFY(s.HasValue(1, 1));
        QVERIFY(!s.HasValue(2, 1));
        QVERIFY(!s.HasValue(3, 1));
        QVERIFY(!s.HasValue(1, 2));
        double low = 0, high = 0;
        QVERIFY(s.DataRange(low, high));
        QCOMPARE(low, 0.0);  // rows 2 and 3 of column 2 hold 0
        QCOMPARE(high, 5.0);
        // Excluding series 2 drops its zeros from the range. Column 1 then has only one usable
        // value, 5 (the -7 is flagged as no value and the NaN does not count), so low and high
        // both become 5 and DataRange still returns true.
        s.SetSeriesExcluded(2, true);
        QVERIFY(s.DataRange(low, high));
        QCOMPARE(low, 5.0);
    }

    // Chart 1 has five columns. Pen widths are floats that read back bit for bit: 50 stays exactly
    // 50.0F, and 49.999F is not rounded to 50. Unset series start at width 1 with a solid pen.
    void PenWidthAndStyleReadBackExactly() {
        FakeChartControl chart(ChartDesignFor(1));
        QCOMPARE(chart.SeriesPenWidth(3), 1.0F);
        chart.SetSeriesPenWidth(3, 50);
        QVERIFY(chart.SeriesPenWidth(3) == 50.0F);  // compared exactly, as the legend click does
        chart.SetSeriesPenWidth(3, 1);
        QVERIFY(chart.SeriesPenWidth(3) == 1.0F);
        chart.SetSeriesPenWidth(2, 49.999F);
        QVERIFY(chart.SeriesPenWidth(2) != 50.0F);
        QCOMPARE(chart.SeriesPenStyle(4), kPenStyleSolid);
        chart.SetSeriesPenStyle(4, kPenStyleNone);
        QCOMPARE(chart.SeriesPenStyle(4), kPenStyleNone);
        // Series beyond the chart's five columns hold nothing.
        chart.SetSeriesPenWidth(6, 50);
        QCOMPARE(chart.SeriesPenWidth(6), 1.0F);
        // Series 0 cannot be excluded, so series numbers start at 1 here as well.
        chart.SetSeriesExcluded(0, true);
        QVERIFY(!chart.SeriesExcluded(0));
    }

    // Only text that is a whole finite number is accepted: it may have surrounding blanks, one
    // sign and an exponent. Anything rejected leaves the earlier value 7 in place. "1e999" is out
    // of the double range and is refused just like "inf".
    void CurrentPointTakesText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "50" << true << 50.0;
        QTest::newRow("fraction") << "12.3456789" << true << 12.3456789;
        QTest::newRow("negative, blanks") << "  -3.5 " << true << -3.5;
        QTest::newRow("plus sign") << "+2" << true << 2.0;
        QTest::newRow("exponent") << "1.2E-05" << true << 1.2e-05;
        QTest::newRow("empty") << "" << false << 7.0;
        QTest::newRow("letters") << "abc" << false << 7.0;
        QTest::newRow("trailing junk") << "5x" << false << 7.0;
        QTest::newRow("two signs") << "+-5" << false << 7.0;
        QTest::newRow("infinity") << "inf" << false << 7.0;
        QTest::newRow("too large") << "1e999" << false << 7.0;
    }
    // Chart 8 starts with one labelled row and the value 50 in column 1. Writing "7" first gives
    // every rejected case a known earlier value to fall back to, and column 2 is the only one
    // written, so column 1 must stay at 50.
    void CurrentPointTakesText() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        FakeChartControl chart(ChartDesignFor(8));
        QCOMPARE(chart.RowCount(), 1);
        QCOMPARE(chart.CurrentRowLabel(), std::string("Percentage of Billionaire"));
        chart.SetCurrentColumn(2);
        QVERIFY(chart.SetCurrentData("7"));
        QCOMPARE(chart.SetCurrentData(text.toStdString()), accepted);
        QCOMPARE(chart.DataPoint(1, 2), value);
        QCOMPARE(chart.DataPoint(1, 1), 50.0);  // the ChartDesign's value, untouched
    }

    // Text written through the current point reads back as "12.5", with no padding or exponent. A
    // column number beyond chart 8's columns is ignored, and the current row label is the label of
    // row 1, the chart's only row.
    void CurrentPointReadsBackAsPlainText() {
        FakeChartControl chart(ChartDesignFor(8));
        chart.SetCurrentColumn(1);
        chart.SetCurrentData("12.5");
        QCOMPARE(chart.CurrentData(), std::string("12.5"));
        chart.SetCurrentColumn(9);  // no such column: the current column stays
        QCOMPARE(chart.CurrentColumn(), 1);
        chart.SetCurrentRowLabel("12.35% of billionaire");
        QCOMPARE(chart.RowLabel(1), std::string("12.35% of billionaire"));
    }

    // Each axis setter ignores a value that is not finite. The NaN leaves 1.3 as the maximum, and
    // the -INFINITY minimum leaves the minimum marked as unset.
    void AxisSettingsIgnoreWhatIsNotANumber() {
        FakeChartControl chart;
        chart.SetValueAxisMaximum(1, 1.3);
        chart.SetValueAxisMaximum(1, std::nan(""));
        chart.SetValueAxisMaximum(3, 9);
        chart.SetValueAxisMinimum(2, -INFINITY);
        QCOMPARE(chart.ValueAxisMaximum(1), 1.3);
        QVERIFY(!chart.State().ValueAxis(2).MinimumSet);
        chart.SetPlotLayoutRect({8200, 1650, 200, 100});  // corners given the wrong way round
        QCOMPARE(chart.PlotLayoutRect(), (TwipsRect{200, 100, 8200, 1650}));
        // A rectangle with any NaN corner is refused as a whole, and the earlier normalised
        // rectangle stays.
        chart.SetPlotLayoutRect({0, std::nan(""), 1, 1});
        QCOMPARE(chart.PlotLayoutRect(), (TwipsRect{200, 100, 8200, 1650}));
        // Category spacings below 1 are raised to 1: both 0 and -4 read back as 1.
        chart.SetCategoryAxisSpacing(0, -4);
        QCOMPARE(chart.CategoryLabelSpacing(), 1);
        QCOMPARE(chart.CategoryTickSpacing(), 1);
    }

    // Every setter call is recorded as text, in call order, even when it changes nothing. An
    // example is the SetRowLabel sent before any rows exist. Numbers are written in their shortest
    // form, such as 0.25 and 50.
    void FakeRecordsCallsAndRaisesMouseUp() {
        FakeChartControl chart(ChartDesignFor(3));
        chart.SetRowLabel(3, 1, "Mar");  // no rows yet: recorded, not kept
        chart.SetRowCount(12);
        chart.SetDataPoint(2, 1, 0.25);
        chart.SetSeriesPenWidth(2, 50);
        chart.SetValueAxisLabelFormat(1, "$0.000");
        chart.Move(8, 40, 617, 385);
        chart.SetVisible(false);
        const std::vector<std::string> expected = {"SetRowLabel(3, 1, \"Mar\")",
                                                   "SetRowCount(12)",
                                                   "SetDataPoint(2, 1, 0.25)",
                                                   "SetSeriesPenWidth(2, 50)",
                                                   "SetValueAxisLabelFormat(1, \"$0.000\")",
                                                   "Move(8, 40, 617, 385)",
                                                   "SetVisible(false)"};
        QCOMPARE(chart.Calls(), expected);
        QCOMPARE(chart.RowLabel(3), std::string());
        QCOMPARE(chart.Left(), 8);
        QCOMPARE(chart.Height(), 385);
        QVERIFY(!chart.IsVisible());

        std::vector<ChartMouseEvent> seen;
        chart.SetMouseUpHandler([&](const ChartMouseEvent& e) { seen.push_back(e); });
        // ClickUp feeds the handler the button, the shift mask and the coordinates as given,
        // turned into floats, so 8400 twips arrives as 8400.0F.
        chart.ClickUp(kMouseRight, kShiftKey, 8400, 700);
        QCOMPARE(seen.size(), std::size_t{1});
        QCOMPARE(seen[0].Button, kMouseRight);
        QCOMPARE(seen[0].Shift, kShiftKey);
        QCOMPARE(seen[0].X, 8400.0F);
        QCOMPARE(seen[0].Y, 700.0F);

        // A handler may switch itself off while it runs.
        int calls = 0;
        // The handler clears itself while it runs. The second ClickUp then finds no handler, so
        // the count stays at 1 and clearing mid-call does not crash.
        chart.SetMouseUpHandler([&](const ChartMouseEvent&) {
            ++calls;
            chart.SetMouseUpHandler({});
        });
        chart.ClickUp(kMouseLeft, 0, 0, 0);
        chart.ClickUp(kMouseLeft, 0, 0, 0);
        QCOMPARE(calls, 1);
    }

    // The rows a trend chart's click is tested against, edge by edge (bounds inclusive).
    void LegendRows_data() {
        // Each row gives a chart number, a click in twips and the series expected, with 0 meaning
        // no row. In chart 1 the rows are closed intervals that do not touch: row 1 ends at y =
        // 450 and row 2 starts at 451, so 450.5 hits neither. Across, the rows span x = 8310..9015
        // inclusive.
        QTest::addColumn<int>("chart");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("series");
        QTest::newRow("1: above the first row") << 1 << 8500.0 << 224.0 << 0;
        QTest::newRow("1: row 1 top") << 1 << 8500.0 << 225.0 << 1;
        QTest::newRow("1: row 1 bottom") << 1 << 8500.0 << 450.0 << 1;
        QTest::newRow("1: between rows 1 and 2") << 1 << 8500.0 << 450.5 << 0;
        QTest::newRow("1: row 2 top") << 1 << 8500.0 << 451.0 << 2;
        QTest::newRow("1: row 2 bottom") << 1 << 8500.0 << 720.0 << 2;
        QTest::newRow("1: row 3 top") << 1 << 8500.0 << 721.0 << 3;
        QTest::newRow("1: row 3 bottom") << 1 << 8500.0 << 1020.0 << 3;
        QTest::newRow("1: row 4 top") << 1 << 8500.0 << 1021.0 << 4;
        QTest::newRow("1: row 4 bottom") << 1 << 8500.0 << 1260.0 << 4;
        QTest::newRow("1: row 5 top") << 1 << 8500.0 << 1261.0 << 5;
        QTest::newRow("1: row 5 bottom") << 1 << 8500.0 << 1560.0 << 5;
        QTest::newRow("1: below the last row") << 1 << 8500.0 << 1561.0 << 0;
        QTest::newRow("1: left edge") << 1 << 8310.0 << 300.0 << 1;
        QTest::newRow("1: left of the rows") << 1 << 8309.0 << 300.0 << 0;
        QTest::newRow("1: right edge") << 1 << 9015.0 << 300.0 << 1;
        QTest::newRow("1: right of the rows") << 1 << 9016.0 << 300.0 << 0;
        QTest::newRow("2: as chart 1") << 2 << 9015.0 << 1261.0 << 5;
        QTest::newRow("3: above the first row") << 3 << 8700.0 << 629.0 << 0;
        QTest::newRow("3: row 1 top") << 3 << 8340.0 << 630.0 << 1;
        QTest::newRow("3: row 1 bottom") << 3 << 9120.0 << 885.0 << 1;
        QTest::newRow("3: row 2 top") << 3 << 8700.0 << 886.0 << 2;
        QTest::newRow("3: row 2 bottom") << 3 << 8700.0 << 1200.0 << 2;
        QTest::newRow("3: below") << 3 << 8700.0 << 1201.0 << 0;
        QTest::newRow("3: right of the rows") << 3 << 9121.0 << 700.0 << 0;
        QTest::newRow("4: as chart 3") << 4 << 8339.0 << 700.0 << 0;
        QTest::newRow("5: as chart 3") << 5 << 8340.0 << 1200.0 << 2;
        QTest::newRow("6: no legend") << 6 << 8500.0 << 300.0 << 0;
    }
    // LegendRowAt needs only the design and twip coordinates, so the hit test is checked here with
    // no control at all.
    void LegendRows() {
        QFETCH(int, chart);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, series);
        QCOMPARE(LegendRowAt(ChartDesignFor(chart), x, y), series);
    }

    // Each design is named MSChart followed by its number. A design that shows a legend with
    // explicit rows has one row per data column.
    void DesignsMatchTheScreens() {
        for (int n = 1; n <= 8; ++n) {
            const ChartDesign d = ChartDesignFor(n);
            QCOMPARE(d.Name, "MSChart" + std::to_string(n));
            if (d.ShowLegend && !d.LegendRows.empty()) {
                QVERIFY(static_cast<int>(d.LegendRows.size()) == d.ColumnCount);
                for (const ChartLegendRow& r : d.LegendRows) {
                    // The rows lie in the strip right of the laid-out plot, inside the chart.
                    QVERIFY(r.Left > kTrendPlotRect.MaxX);
                    QVERIFY(r.Right < d.WidthPixels * kTwipsPerPixel);
                    QVERIFY(r.Bottom < d.HeightPixels * kTwipsPerPixel);
                }
            }
        }
        QCOMPARE(ChartDesignFor(1).ColumnCount, 5);
        QCOMPARE(ChartDesignFor(3).ColumnCount, 2);
        QCOMPARE(ChartDesignFor(7).ColumnCount, 1);
        // The graph's series take the colours of the graph screen's legend swatches, slot by slot.
        const std::array<ChartRgb, 6> swatches = {ChartRgb{220, 245, 220}, ChartRgb{255, 180, 180},
                                                  ChartRgb{255, 255, 255}, ChartRgb{160, 222, 235},
                                                  ChartRgb{160, 160, 255}, ChartRgb{224, 224, 160}};
        // The graph has six series, and all six of its colours are compared at once as an array.
        QVERIFY(ChartDesignFor(6).SeriesColors == swatches);
        // Import and the buying prices are white, export and the selling prices blue; the product charts
        // run light green, blue, white, tan, light red.
        for (const int n : {3, 4, 5}) {
            // In each of charts 3, 4 and 5, series 1 is white and series 2 shares chart 1's second
            // colour.
            QVERIFY((ChartDesignFor(n).SeriesColors[0] == ChartRgb{255, 255, 255}));
            QVERIFY(ChartDesignFor(n).SeriesColors[1] == ChartDesignFor(1).SeriesColors[1]);
        }
        QVERIFY((ChartDesignFor(1).SeriesColors[2] == ChartRgb{255, 255, 255}));
    }

    // The cases show that a percent sign adds two places, because a value of 0.0725 shows as
    // 7.25%, so "#0.00%" gives 4. A point inside quotes or after a backslash is literal text and
    // adds no places, and an empty pattern gives 0.
    void PatternDecimals_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("decimals");
        QTest::newRow("dollars, three places") << "$0.000" << 3;
        QTest::newRow("whole dollars") << "$###,##0" << 0;
        QTest::newRow("percent") << "#0.00%" << 4;
        QTest::newRow("graph") << "###,##0.00" << 2;
        QTest::newRow("plain") << "" << 0;
        QTest::newRow("quoted point") << "0\".\"00" << 0;
        QTest::newRow("escaped point") << "0\\.0" << 0;
    }
    void PatternDecimals() {
        QFETCH(QString, pattern);
        QFETCH(int, decimals);
        QCOMPARE(gusherton::PatternDecimals(pattern.toStdString()), decimals);
    }

    // Each case passes a range, an interval count and a pattern, and the ticks are read back as
    // labels under that pattern. The per-gallon case shows the step rounded up: 2.7 over 6
    // intervals is 0.45 a step, yet the labels step by 0.5 and stop at 2.5, because 3.0 lies past
    // 2.7.
    void TicksReadDifferentlyUnderTheirPattern_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("labels");
        QTest::newRow("rate around 7.25%") << 0.0725 << 0.0825 << 4 << "#0.00%"
                                           << "7.25%|7.50%|7.75%|8.00%|8.25%";
        QTest::newRow("per-gallon axis") << 0.0 << 2.7 << 6 << "$0.000"
                                         << "$0.000|$0.500|$1.000|$1.500|$2.000|$2.500";
        // 1334000 over 4 intervals is 333,500 a step, yet the labels step by 500,000 and stop at
        // 1,000,000, because 1,500,000 lies beyond the top.
        QTest::newRow("facility axis") << 0.0 << 1334000.0 << 4 << "$###,##0"
                                       << "$0|$500,000|$1,000,000";
        // Whole dollars never get a step of half a dollar, even on a tiny range.
        QTest::newRow("whole dollars, tiny range") << 0.0 << 3.0 << 10 << "$###,##0"
                                                   << "$0|$1|$2|$3";
        // Over 4 intervals, 0..10 would step by 2.5, but a pattern with no decimals cannot show
        // 2.5, so the step becomes 5.
        QTest::newRow("2.5 only where the pattern shows it") << 0.0 << 10.0 << 4 << "###,##0"
                                                             << "0|5|10";
        // Ticks begin at the first step multiple inside the range, so -1234.57 yields a first tick
        // of 0 and not -10,000. They end at 30,000 because 40,000 exceeds 38000.
        QTest::newRow("negative to positive") << -1234.57 << 38000.0 << 4 << "###,##0.00"
                                              << "0.00|10,000.00|20,000.00|30,000.00";
    }
    void TicksReadDifferentlyUnderTheirPattern() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, intervals);
        QFETCH(QString, pattern);
        QFETCH(QString, labels);
        const std::string p = pattern.toStdString();
        // The decimals come from the same pattern the labels use, which keeps the step from being
        // finer than the last place the labels can show.
        const auto ticks = ValueTicks({low, high}, intervals, gusherton::PatternDecimals(p));
        QCOMPARE(Join(Labels(ticks, p.c_str())), labels);
    }

    // A range of zero width or with an infinite end gives no ticks at all. A range as wide as
    // ±1e300 still gives at most intervals + 1 = 5 ticks, and a range of 1e-9 with 28 decimals
    // gives between 2 and 5.
    void TicksOfDegenerateRanges() {
        QVERIFY(ValueTicks({5, 5}, 4, 2).empty());
        QVERIFY(ValueTicks({0, INFINITY}, 4, 2).empty());
        const auto wide = ValueTicks({-1e300, 1e300}, 4, 2);
        QVERIFY(!wide.empty() && wide.size() <= 5);
        const auto fine = ValueTicks({0, 1e-9}, 4, 28);
        QVERIFY(fine.size() >= 2 && fine.size() <= 5);
    }

    // The cases cover each way the range is built. An axis whose maximum equals its minimum is
    // widened by a tenth of the value on each side: 5 becomes 4.5..5.5 and -2 becomes -2.2..-1.8.
    // At 0 a tenth is nothing, so 0..0 becomes 0..1. A maximum below the minimum is swapped, so 1
    // and 3 give 1..3.
    void EffectiveRange_data() {
        QTest::addColumn<bool>("maxSet");
        QTest::addColumn<double>("max");
        QTest::addColumn<bool>("minSet");
        QTest::addColumn<double>("min");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<double>("dataLow");
        QTest::addColumn<double>("dataHigh");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("both set") << true << 1.3 << true << 0.0 << true << 0.2 << 1.2 << 0.0 << 1.3;
        QTest::newRow("graph with nothing on it") << true << 0.0 << true << 0.0 << false << 0.0 << 0.0 << 0.0 << 1.0;
        QTest::newRow("maximum equals minimum") << true << 5.0 << true << 5.0 << true << 5.0 << 5.0 << 4.5 << 5.5;
        QTest::newRow("negative, equal") << true << -2.0 << true << -2.0 << false << 0.0 << 0.0 << -2.2 << -1.8;
        QTest::newRow("maximum below minimum") << true << 1.0 << true << 3.0 << false << 0.0 << 0.0 << 1.0 << 3.0;
        // With only the maximum set, the low end is the lower of the data's low and 0. Data
        // running 0.8..1.25 under a maximum of 1.3 therefore gives 0..1.3.
        QTest::newRow("trend: minimum from the data and 0")
            << true << 1.3 << false << 0.0 << true << 0.8 << 1.25 << 0.0 << 1.3;
        // With no axis bounds set, the data's -3..47 is widened outward to -10..50. With no data
        // as well, the range becomes 0..1.
        QTest::newRow("automatic, rounded outward")
            << false << 0.0 << false << 0.0 << true << -3.0 << 47.0 << -10.0 << 50.0;
        QTest::newRow("automatic, no data") << false << 0.0 << false << 0.0 << false << 0.0 << 0.0 << 0.0 << 1.0;
    }
    void EffectiveRange() {
        QFETCH(bool, maxSet);
        QFETCH(double, max);
        QFETCH(bool, minSet);
        QFETCH(double, min);
        QFETCH(bool, hasData);
        QFETCH(double, dataLow);
        QFETCH(double, dataHigh);
        QFETCH(double, low);
        QFETCH(double, high);
        ChartValueAxis axis;
        axis.MaximumSet = maxSet;
        axis.Maximum = max;
        axis.MinimumSet = minSet;
        axis.Minimum = min;
        const ChartRange r = EffectiveValueRange(axis, hasData, dataLow, dataHigh);
        // The checks use a tolerance instead of exact equality because values such as -2.2 come
        // out of arithmetic. On failure, the message shows the value actually produced.
        QVERIFY2(std::abs(r.Low - low) < 1e-12, std::to_string(r.Low).c_str());
        QVERIFY2(std::abs(r.High - high) < 1e-12, std::to_string(r.High).c_str());
    }

    // The set is indexed by chart number, 1 to 8, and slot 0 stays null. Charts 1, 2, 3, 4, 5 and
    // 7 each get four calls: auto layout off, the fixed rectangle, then a label format for each of
    // the two value axes.
    void InitChartLayoutLaysOutTheEightCharts() {
        std::vector<std::unique_ptr<FakeChartControl>> fakes;
        ChartControlSet set{};
        for (int n = 1; n <= 8; ++n) {
            fakes.push_back(std::make_unique<FakeChartControl>(ChartDesignFor(n)));
            set[static_cast<std::size_t>(n)] = fakes.back().get();
        }
        InitChartLayout(set);
        // Chart n sits at index n - 1 in fakes, even though it sits at index n in the set.
        const auto calls = [&](int n) { return fakes[static_cast<std::size_t>(n - 1)]->Calls(); };
        for (const int n : {1, 2, 3, 4, 5, 7}) {
            const auto& c = calls(n);
            QCOMPARE(c.size(), std::size_t{4});
            QCOMPARE(c[0], std::string("SetPlotAutoLayout(false)"));
            QCOMPARE(c[1], std::string("SetPlotLayoutRect(200, 100, 8200, 1650)"));
        }
        const std::pair<int, const char*> formats[] = {{1, "$0.000"},    {2, "$0.000"},   {3, "$0.000"},
                                                       {4, "$###,##0"},  {5, "$###,##0"}, {7, "#0.00%"},
                                                       {6, "###,##0.00"}};
        for (const auto& [n, pattern] : formats) {
            const auto& c = calls(n);
            // The two format calls are always the last two, so their position is found from the
            // end. This holds both for the charts with four calls and for the graph with only two.
            const std::size_t first = c.size() - 2;
            QCOMPARE(c[first], "SetValueAxisLabelFormat(1, \"" + std::string(pattern) + "\")");
            QCOMPARE(c[first + 1], "SetValueAxisLabelFormat(2, \"" + std::string(pattern) + "\")");
        }
        QCOMPARE(calls(6).size(), std::size_t{2});  // the graph keeps its own layout
        QVERIFY(calls(8).empty());                  // the progress chart is not touched
        // Laying the charts out leaves the pens alone: series 1 of chart 1 keeps its default width
        // of 1.
        QCOMPARE(fakes[0]->SeriesPenWidth(1), 1.0F);

        // The trend charts are laid out in the order 3, 2, 1, 4, 5, 7 before any format is set.
        std::vector<int> order;
        // The spy appends its chart number when the layout is set and 100 plus the number when
        // axis 1 gets a format. Every spy appends to the same vector, so that vector records the
        // order across all eight charts.
        struct Spy : FakeChartControl {
            Spy(int number, std::vector<int>& o) : FakeChartControl(ChartDesignFor(number)), n(number), seen(o) {}
            void SetPlotAutoLayout(bool a) override {
                seen.push_back(n);
                FakeChartControl::SetPlotAutoLayout(a);
            }
            void SetValueAxisLabelFormat(int axis, std::string_view p) override {
                if (axis == 1) seen.push_back(100 + n);
                FakeChartControl::SetValueAxisLabelFormat(axis, p);
            }
            int n;
            std::vector<int>& seen;
        };
        std::vector<std::unique_ptr<Spy>> spies;
        ChartControlSet spySet{};
        for (int n = 1; n <= 8; ++n) {
            spies.push_back(std::make_unique<Spy>(n, order));
            spySet[static_cast<std::size_t>(n)] = spies.back().get();
        }
        spySet[4] = nullptr;  // a missing chart is skipped
        InitChartLayout(spySet);
        // First comes the layout of charts 3, 2, 1, 5 and 7, with chart 4 skipped because its slot
        // is null. Next come the formats in the same order. The graph's format comes last, at 106,
        // and chart 8 appears nowhere.
        QCOMPARE(order, (std::vector<int>{3, 2, 1, 5, 7, 103, 102, 101, 105, 107, 106}));
    }
};

QTEST_GUILESS_MAIN(ChartModelTest)
#include "test_chart_model.moc"
